/*
 * Shows the player a list of rewards without paying any of them. RewardPanel is the full pop-up
 * with a gift, sparkles and a button to close it. QuickRewardViewPopUp is a small speech bubble
 * that points at the object it explains. In both, Layout builds the slot pool and SetUp fills it.
 */
#include "Game/Economy/RewardPanel.h"

#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Common/SpeechBubble.h"

namespace {

constexpr float GiftSide = 300;
constexpr float PreviewSlotWidth = 130;
constexpr float PreviewWidthPerReward = 156;
constexpr float PreviewMaxWidth = 1000;

}  // namespace

Task<Ref<RewardPanel>> RewardPanel::Open(std::vector<Reward> rewards) {
    return UI::PanelManager::Open<RewardPanel>(UI::Key::RewardPanel, std::move(rewards));
}

void RewardPanel::SetUp(const std::vector<Reward>& rewards) {
    Show();
    pool->SetUp(rewards);
    sparkles->Play();
}

void RewardPanel::Layout(std::string_view title) {
    const auto card = Look::PopUp(*this, title, {.closable = false, .headroom = GiftSide - 40});
    openSFX = "reward";
    const Vec2 giftAt{0, GiftSide / 2 + 50};
    Look::Sway(Look::Icon(card, "items/gift", GiftSide).At(Anchor::Top, giftAt).Behind());
    Look::Rays(card, 1100).At(Anchor::Top, giftAt).Behind();
    pool = RewardPoolHandler::Build(card, {.slotWidth = 180, .withNames = true});
    Look::Button(card, "Claim", "Great!", Look::Tone::Green).Pulsing().OnClick(this, &RewardPanel::Close);
    sparkles = Look::Sparkles(card, 420).At(Anchor::Top, giftAt);
}

void QuickRewardViewPopUp::Open(std::vector<Reward> rewards, Ref<Object> target) {
    UI::PanelManager::Open<QuickRewardViewPopUp>(UI::Key::QuickRewardViewPopUp, std::move(rewards), std::move(target))
        .Forget();
}

void QuickRewardViewPopUp::SetUp(std::vector<Reward> rewards, Ref<Object> target) {
    // A preview also lists the rewards marked as hidden. The vector is this method's own copy, so
    // the caller's marks stay.
    for (Reward& reward : rewards) {
        if (reward.stat == RewardSubStatKey::Hidden) {
            reward.stat.clear();
        }
    }
    pool->SetUp(rewards);
    // Three rewards give 3 * 156 + 80 = 548. Six would give 1016 and are held at 1000.
    const float width = std::min(PreviewMaxWidth, PreviewWidthPerReward * static_cast<float>(rewards.size()) + 80);
    pool->Root().Sized({width, pool->Root().Size().y});
    // Takes the pool's size, so it has to follow the resizing above.
    bubble->PointAt(target, pool->Root().Size());
    Show();
}

void QuickRewardViewPopUp::Layout() {
    // Stretched over the overlay, this button without a picture lets a tap beside the bubble close
    // the preview.
    Look::BareButton(Look::Overlay(*this), "Close", {}).Stretch().OnClick(this, &QuickRewardViewPopUp::Close);
    openSFX = "notice";
    bubble = SpeechBubble::Build(Root());
    pool = RewardPoolHandler::Build(bubble->Body(), {.slotWidth = PreviewSlotWidth, .inWell = false, .wraps = false});
}
