#include "Game/Screens/Common/SpeechBubble.h"

#include "Game/Screens/Common/PopUpHelpers.h"

namespace {
constexpr float TipSide = 44;
/// From the target to the bubble, and from the bubble to the screen's edge.
constexpr float Gap = 65;
constexpr float Margin = 20;
}  // namespace

Look::Widget<SpeechBubble> SpeechBubble::Build(Object& screen) {
    const Look::Node anchor = Look::Box(screen).Named("SpeechBubble");
    anchor.Add<UIPopUpAnimation>();
    auto& bubble = anchor.Add<SpeechBubble>();
    const Color rim = Look::PaletteOf(Look::Tone::Violet).bottom;
    bubble.tip = Look::Surface(anchor, Vec2::All(TipSide), rim, 8).Rotated(45);
    bubble.body = Look::Surface(anchor, {}, rim, 48);
    Look::Surface(*bubble.body, {}, Look::Colors::Card, 40).Stretch(Engine::Insets::All(8));
    return Look::Widget(bubble);
}

void SpeechBubble::PointAt(Ref<Object> target, Vec2 size) {
    if (target) {
        Root().SetPosition(target->Position());
    }
    // The tip stays on the target; the bubble slides along it, or hangs below it, to stay on the screen.
    const Vec2 at = Root().anchoredPosition;
    const Vec2 reach = (Root().Parent()->Size() - size) / 2 - Vec2::All(Margin);
    const float lift = Gap + size.y / 2;
    const float side = at.y + lift > reach.y ? -1 : 1;
    body->Sized(size).At({std::clamp(at.x, -reach.x, reach.x) - at.x, side * lift});
    tip->At({0, side * Gap});
}
