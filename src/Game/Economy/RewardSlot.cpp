/*
 * Lays out and fills the two views of a reward: the full slot and the compact item view. Layout
 * has to run before SetUp, because it creates the labels and icons that SetUp writes to, and it
 * leaves the object inactive. SetUp fills in the content first and reveals the object last. Both
 * views share the helpers for the amount text and for the reveal.
 */
#include "Game/Economy/RewardSlot.h"

#include "Game/Frameworks/UIHandler/PanelFadeAnimation.h"

namespace {

constexpr Vec2 NameSize{236, 84};

// A prefix of "+" and a value of 5 give "+5", followed by the item's small icon if that is asked
// for. The item is read only in that case.
std::string AmountText(const Reward& reward, std::string_view prefix, bool useSmallIcon) {
    return fmt::format("{}{}{}", prefix, reward.value, useSmallIcon ? reward.item->smallIcon : "");
}

// Prefers the fade that Layout adds; an object without one is simply activated.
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

// The picture is 1.2 times as high as wide, so a width of 160 gives 160 by 192. With a name it
// becomes 236 by 276, since the name sets the least width and adds 84 below.
Vec2 RewardSlot::SizeFor(float width, bool withName) {
    const Vec2 picture{width, width * 1.2f};
    return withName ? Vec2{std::max(width, NameSize.x), picture.y + NameSize.y} : picture;
}

void RewardSlot::Layout(float width, bool withName) {
    Root().Sized(SizeFor(width, withName)).SetActive(false);
    Root().Add<PanelFadeAnimation>();
    // The offset is half the height of the picture alone, 96 for a width of 160, so a name does
    // not move the picture.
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
        // A reward without an item has no icon or name to show, so the slot is emptied instead.
        return Hide();
    }
    reward = shown;
    hideValueTextIfZeroOrOne = hideValueTextIfZeroOrOne || shown.stat == RewardSubStatKey::Minimize;
    valueText->SetRichText(AmountText(shown, prefix, useSmallIcon));
    // Amounts from 2 up are shown in every case. With the flag set, a single item appears as a
    // bare icon.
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
    Root().Add<PanelFadeAnimation>();
    iconImg = Look::Icon(Root(), {}, side);
    valueText = Look::Label(Root(), "", Look::Text::Small, {side * 1.5f, 46}).At(Anchor::Bottom, {});
    useSmallIcon = false;
}

// The reward must have an item, as its icon is read without a check. A value of zero reads "FREE",
// without prefix or icon.
void ItemView::SetUp(const Reward& reward) {
    valueText->SetRichText(reward.value == 0 ? "FREE" : AmountText(reward, prefix, useSmallIcon));
    iconImg->sprite = reward.item->itemIcon;
    Show();
}

void ItemView::Show() {
    Reveal(Root());
}
