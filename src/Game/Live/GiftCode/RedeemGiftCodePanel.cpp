/*
 * Builds the gift code pop-up and carries one code from the text field to the rewards. Redeem
 * looks the code up under a waiting overlay and hands the result to OnRedeemed, which takes one
 * redemption off the count and only then grants the gift. The text that comes back decides whether
 * a notice opens. The busy flag belongs to the file, not to a panel, so a reopened screen cannot
 * start a second request beside a pending one.
 */
#include "Game/Live/GiftCode/RedeemGiftCodePanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Look/Look.h"
#include "Game/Screens/Common/Notices.h"

namespace {
constexpr int OverlayCloseSeconds = 5;
constexpr std::size_t LongestCode = 20;
constexpr auto FailureNotice = "Something's wrong.";

/// The player can close the overlay, and even this screen, while an answer is still on its way.
bool isRedeeming = false;
}  // namespace

void RedeemGiftCodePanel::Layout() {
    const auto card = Look::PopUp(*this, "Gift Code", {.ribbon = Look::Tone::Orange});
    const Look::Node picture = Look::Box(card, {300, 240});
    Look::Rays(picture, 380, Look::Colors::Gold);
    Look::Sway(Look::Icon(picture, "items/gift", 220));
    Look::Paragraph(card, "Got a code? Type it here to open your gift.");
    input = Look::TextField(card, "Your code", LongestCode);
    input->onSubmit.Add(this, [this](const std::string&) { Redeem().Forget(); });
    Look::Button(card, "Redeem", "Redeem", Look::Tone::Green).OnClick(this, &RedeemGiftCodePanel::Redeem);
}

Task<> RedeemGiftCodePanel::Redeem() {
    // Copied before the first wait, so later typing does not change the code being looked up.
    const std::string code = input->Text();
    if (code.empty()) {
        co_return QuickNoticePopUp::Open("Fill in your GiftCode");
    }
    if (isRedeeming) {
        co_return;
    }
    // Raised after both early returns and lowered when the coroutine ends, on whichever path that
    // is.
    const ScopeGuard redeeming = ScopeGuard::Raise(isRedeeming);
    co_await WaitingPanel::ShowAsync(1, OverlayCloseSeconds);
    // Starts as the failure text, so an exception from the lookup or from applying the gift leaves
    // it in place.
    std::string notice = FailureNotice;
    try {
        notice = co_await OnRedeemed(co_await Service::Get<Service::GiftCodeService>().RedeemACode(code));
    } catch (const std::exception& failure) {
        Log::Info("A gift code could not be read: {}", failure.what());
    }
    WaitingPanel::Hide();
    if (!notice.empty()) {
        QuickNoticePopUp::Open(notice);
    }
}

Task<std::string> RedeemGiftCodePanel::OnRedeemed(GiftCode::IResult result) {
    if (!result.IsValid()) {
        const std::string reason(EnumName(std::get<GiftCode::FailResult>(result).reason));
        Log::Info("REDEMM CODE: False {}", reason);
        co_return reason;
    }
    Log::Info("REDEMM CODE: True TRUE");
    const GiftCode::Gift& gift = std::get<GiftCode::SuccessResult>(result).gift;
    // The redemption is counted before anything is granted, so a refused update gives no rewards.
    if (!co_await Service::Get<Service::GiftCodeService>().ApplyGift(gift)) {
        co_return FailureNotice;
    }
    GrantRewards(gift);
    Messenger::Broadcast<EventKey::OnApplyGiftCode>(gift);
    // Empty text tells Redeem to open no notice, because the reward panel already shows the
    // outcome.
    co_return "";
}

void RedeemGiftCodePanel::GrantRewards(const GiftCode::Gift& gift) {
    const std::vector<Reward> rewards = Game::RewardHandler::GetRewards(gift.rewards);
    Game::RewardHandler::GrantRewards(rewards);
    RewardPanel::Open(rewards).Forget();
    Service::PlayerDataService::Save();
}
