#include "Game/Look/Frames.h"

#include "Game/Frameworks/UIHandler/SafeAreaHandler.h"
#include "Game/Frameworks/UIHandler/UIAnimation.h"

namespace Look {
namespace {
using Engine::Curve;
namespace Ease = Engine::Ease;

constexpr float FadeSeconds = 0.16f;
constexpr float SpringSeconds = 0.28f;
constexpr float RibbonOverhang = 70;
constexpr float PageHeaderHeight = 210;
/// The least that stays free above and below a pop-up.
constexpr float PopUpMargin = 30;

/// Centres a pop-up, with what stands above it, in the safe area, and shrinks one that is too tall for it.
class PopUpFitter final : public Component {
public:
    explicit PopUpFitter(float above) : overhang(above) {}

    void OnLateUpdate() override {
        Object& card = Root();
        const float scale = std::min(1.0f, (card.Parent()->Size().y - 2 * PopUpMargin) / (card.Size().y + overhang));
        card.localScale = Vec2::All(scale);
        card.At({0, -overhang / 2 * scale});
    }

private:
    float overhang;
};

/// Lets `target` take taps only from `seconds` into the opening on, so that a tap meant for what lay there before the
/// screen came lands on nothing rather than on a control that the player has not seen yet.
void TakeTapsAfter(Engine::Animator& animator, Object& target, float seconds) {
    animator.State(OpenState).Track({{0, 0}, {seconds, 1}}, [target = Ref(target)](float opened) {
        if (target) {
            target->takesTaps = opened >= 1;
        }
    });
}

/// Fades the screen in and out. `controls` takes taps once it has faded in, and none while it fades out.
Engine::Animator& Animate(UI::Panel& panel, Object& controls) {
    auto& animator = panel.Root().Add<Engine::Animator>();
    animator.State(OpenState).Alpha(panel.Root(), Curve::Rising(Ease::Out, FadeSeconds));
    TakeTapsAfter(animator, controls, FadeSeconds);
    animator.State(UI::Panel::CloseTrigger)
        .Alpha(panel.Root(), {{0, 1}, {FadeSeconds, 0}})
        .Track({{0, 0}}, [target = Ref(controls)](float) { target->takesTaps = false; })
        .At(FadeSeconds, [&panel] { panel.Deactive(); });
    return animator;
}

/// Springs `target` in, which takes taps only once it has sprung; the rest of the screen does not wait for it.
void Spring(Engine::Animator& animator, Object& target) {
    animator.State(OpenState).Scale(target, {{0, 0.7f}, {SpringSeconds, 1, Ease::OutBack}});
    TakeTapsAfter(animator, target, SpringSeconds);
    animator.State(UI::Panel::CloseTrigger).Scale(target, {{0, 1}, {FadeSeconds, 0.9f, Ease::In}});
}

void GiveSounds(UI::Panel& panel) {
    panel.openSFX = "popup_open";
    panel.closeSFX = "popup_close";
}

}  // namespace

Node Backdrop(Object& parent) {
    const auto sky = Picture(parent, "kit/backdrop", {}).Named("Backdrop").Stretch();
    sky->fit = Engine::Image::Fit::Cover;
    sky.Add<Engine::PointerHandler>();
    return Node(sky);
}

Widget<Engine::Image> Dimmer(Object& parent) {
    const auto dimmer = Picture(parent, Sprite::White(), {}).Named("Dimmer").Stretch();
    dimmer->fit = Engine::Image::Fit::Stretch;
    dimmer->color = Colors::Dimmer;
    dimmer.Add<Engine::PointerHandler>();
    return dimmer;
}

Node SafeArea(Object& parent) {
    const Node area = Box(parent).Named("SafeArea").Stretch();
    area.Add<SafeAreaHandler>();
    return area;
}

PopUpWidget PopUp(UI::Panel& panel, std::string_view title, PopUpOptions options) {
    const Node screen = Overlay(panel, true);
    GiveSounds(panel);
    const Node springing = Box(screen).Named("PopUp").Stretch();
    Spring(*panel.Animation(), springing);

    const Node card = Box(springing, {Size::CardWidth, 0}).Named("Body");
    Engine::LayoutGroup& column = FillAsColumn(card);
    column.fitsHeight = true;
    column.padding = {.top = 128, .bottom = 88};
    card.Add<PopUpFitter>(RibbonOverhang + options.headroom);
    Card(card, {}, options.frame).Stretch();
    const CaptionWidget ribbon =
        Ribbon(card, title, options.ribbon, options.closable ? 680 : 760).At(Anchor::Top, {0, -14});
    UIHandler::UIButton* close = nullptr;
    if (options.closable) {
        close = &CloseButton(card).At(Anchor::TopRight, {-36, -30}).OnClick(&panel, &UI::Panel::Close).button;
    }
    return {Handle<PopUpWidget>(card), ribbon.label, screen, close};
}

PageWidget Page(UI::Panel& panel, std::string_view title, Tone ribbon, float headroom) {
    Backdrop(panel.Root());
    const Node screen = Overlay(panel);
    GiveSounds(panel);
    const Node body = Box(screen).Named("Body").Stretch({.top = headroom + PageHeaderHeight});
    const float headerY = -headroom - PageHeaderHeight / 2 - 10;
    const CaptionWidget heading = Ribbon(screen, title, ribbon).At(Anchor::Top, {0, headerY});
    const ButtonWidget close =
        CloseButton(screen).At(Anchor::TopRight, {-90, headerY}).OnClick(&panel, &UI::Panel::Close);
    return {Handle<PageWidget>(body), heading.label, screen, close.button};
}

Node Overlay(UI::Panel& panel, bool dimmed) {
    if (dimmed) {
        Dimmer(panel.Root());
    }
    const Node screen = SafeArea(panel.Root());
    Animate(panel, screen);
    return screen;
}

Node FadingOverlay(UI::Panel& panel) {
    static const auto fade = std::make_shared<const FadeUIAnimation>(Curve::Rising(Ease::Out, FadeSeconds));
    panel.Root().Add<UIPanelAnimationHandler>().clips = {fade};
    return SafeArea(panel.Root());
}

CaptionWidget Toast(UI::Panel& panel) {
    const auto rim = Surface(Overlay(panel), {940, 170}, PaletteOf(Tone::Violet).top, 56).Named("Toast").At({0, 200});
    Surface(rim, {}, Colors::Ink, 50).Stretch(Engine::Insets::All(6));
    Spring(*panel.Animation(), rim);
    panel.Root().sortingGroup = 1;
    panel.openSFX = "notice";
    return {Handle<CaptionWidget>(rim), *Label(rim, "", Text::Body).Stretch({40, 16, 40, 16})};
}

}  // namespace Look
