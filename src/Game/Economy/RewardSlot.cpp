#include "Game/Economy/RewardSlot.h"

#include "Engine/Animation/Animator.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/UIHandler/PanelFadeAnimation.h"
#include "Game/Puzzle/Effects/MoveHandler.h"

namespace {

constexpr Vec2 NameSize{236, 84};
constexpr Shaker::Style FloatingShake{.pause = 0.125f, .seconds = 0.1f, .stillSeconds = 0.01f, .amplitude = 4};
constexpr float FloatingCloseSeconds = 0.15f;

std::string AmountText(const Reward& reward, std::string_view prefix, bool useSmallIcon) {
    return fmt::format("{}{}{}", prefix, reward.value, useSmallIcon ? reward.item->smallIcon : "");
}

void Reveal(Object& object) {
    if (auto* fade = object.Get<PanelFadeAnimation>()) {
        fade->Show();
    } else {
        object.SetActive(true);
    }
}

}  // namespace

Look::Widget<RewardSlot> RewardSlot::Build(Object& parent, float width, bool withName) {
    auto& slot = parent.AddChild("RewardSlot").Add<RewardSlot>();
    slot.Layout(width, withName);
    return Look::Widget(slot);
}

Vec2 RewardSlot::SizeFor(float width, bool withName) {
    const Vec2 picture{width, width * 1.2f};
    return withName ? Vec2{std::max(width, NameSize.x), picture.y + NameSize.y} : picture;
}

void RewardSlot::Layout(float width, bool withName) {
    Root().Sized(SizeFor(width, withName)).SetActive(false);
    const Look::SlotWidget slot = Look::RewardSlot(Root(), width).At(Anchor::Top, {0, -SizeFor(width, false).y / 2});
    iconImg = slot.icon;
    valueText = slot.amount;
    lightObj = slot.highlight;
    useSmallIcon = false;
    useName = withName;
    if (withName) {
        titleText = Look::Label(Root(), "", Look::Text::CardSmall, NameSize).At(Anchor::Bottom, {0, NameSize.y / 2});
    }
    const Look::CaptionWidget extra = Look::Tag(Root(), "", Look::Tone::Violet, width).At(Anchor::Top, {0, -8});
    extraObj = extra;
    extraText = extra.label;
}

void RewardSlot::SetUp(const Reward& shown) {
    if (!shown.item) {
        return Hide();
    }
    reward = shown;
    hideValueTextIfZeroOrOne = hideValueTextIfZeroOrOne || shown.stat == RewardSubStatKey::Minimize;
    valueText->SetRichText(AmountText(shown, prefix, useSmallIcon));
    valueText->Root().SetActive(shown.value >= 2 || !hideValueTextIfZeroOrOne);
    iconImg->sprite = useBigIcon ? shown.item->bigIcon : shown.item->itemIcon;
    if (titleText) {
        titleText->SetText(useName ? shown.item->description : "");
    }
    if (lightObj) {
        lightObj->SetActive(shown.stat == RewardSubStatKey::HighLight);
    }
    if (extraObj) {
        extraObj->SetActive(!shown.description.empty());
        extraText->SetText(shown.description);
    }
    Show();
}

void RewardSlot::Show() {
    Reveal(Root());
}

void RewardSlot::Hide() {
    reward.reset();
    Root().SetActive(false);
}

void ItemView::Layout(float side) {
    Root().Sized(Vec2::All(side)).SetActive(false);
    iconImg = Look::Icon(Root(), {}, side);
    valueText = Look::Label(Root(), "", Look::Text::Small, {side * 1.5f, 46}).At(Anchor::Bottom, {});
    useSmallIcon = false;
}

void ItemView::SetUp(const Reward& reward) {
    valueText->SetRichText(reward.value == 0 ? "FREE" : AmountText(reward, prefix, useSmallIcon));
    iconImg->sprite = reward.item->itemIcon;
    Show();
}

void ItemView::Show() {
    Reveal(Root());
}

void FloatingRewardSlot::Layout() {
    Root().SetActive(false);
    const Look::SlotWidget slot = Look::RewardSlot(Root(), RewardSlot::DefaultWidth);
    iconImg = slot.icon;
    valueText = slot.amount;
    shaker = Shaker(slot, FloatingShake);
    Root().Add<CurveMoveHandler>();
    auto& animator = Root().Add<Engine::Animator>();
    animator.State(Look::OpenState).Scale(Root(), Engine::Curve::Rising(Engine::Ease::OutBack, FloatingCloseSeconds));
    animator.State(UI::Panel::CloseTrigger)
        .Scale(Root(), {{0, 1}, {FloatingCloseSeconds, 0}})
        .At(FloatingCloseSeconds, [this] { Root().SetActive(false); });
}

void FloatingRewardSlot::SetReward(const Reward& shown) {
    reward = shown;
    iconImg->sprite = reward.item->itemIcon;
    Root().SetActive(true);
    SetValue(reward.value);
}

void FloatingRewardSlot::SetValue(int value) {
    shaker.Shake();
    valueText->SetText(fmt::format("x{}", value));
}

void FloatingRewardSlot::Move(Action onRewarded) {
    if (const Ref<Object> counter = Game::RewardHandler::FindCounter(reward.item->resourceType)) {
        Root().Require<MoveHandler>().Move(Root().Position(), counter, [this, onRewarded] {
            Hide();
            Invoke(onRewarded);
        });
    }
}

void FloatingRewardSlot::Hide() {
    Root().Require<Engine::Animator>().SetTrigger(UI::Panel::CloseTrigger);
}
