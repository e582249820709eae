/*
 * Sells extra time against a countdown and hands the outcome to the caller as a task. `SetUp` adds
 * the ways to pay, shows the screen and starts the timer. Payment, refusal, closing and the end of
 * the countdown all meet in `Answer`, which completes the task.
 */
#include "Game/Screens/Level/TimeOfferPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/LevelPause.h"

using DataManagement::EResource;

Task<bool> TimeOfferPanel::SetUp() {
    // The last callback halts the countdown for the purchase, and `OnFailed` sets it going again.
    const auto offer = [this](EPaymentMethod method) {
        payments->Add(
            method, 1, [this](EResource) { Answer(true); }, [this](EResource resource) { OnFailed(resource).Forget(); },
            [this] { isTimerActivated = false; });
    };
    const bool isAdOnly = ConfigValue("OldTimeOfferButton").GetBool();
    // A player with a ticket sees just the ticket, one without sees both choices, and the ad-only
    // setting leaves just the advertisement.
    if (isAdOnly || !Game::PurchaseHandler::IsValid(EResource::Ticket, 1)) {
        offer(EPaymentMethod::Ad);
    }
    if (!isAdOnly) {
        offer(EPaymentMethod::Ticket);
    }
    Show();
    RunTimer(ConfigValue("TimeOfferWaitingTime", "10").GetInt()).Forget();
    return response.GetTask();
}

void TimeOfferPanel::Layout() {
    const auto card = Look::PopUp(*this, "Keep Playing?", {.closable = false, .headroom = 130});
    Counters::Resource(card, EResource::Ticket).At(Anchor::Top, {0, 150});
    Look::Showcase(card, "items/time");
    Look::Label(card, fmt::format("Get {} more seconds!", OfferedSeconds), Look::Text::CardHeading);
    const auto bar = Look::ProgressBar(card, {Look::Size::Content, 80}, Look::Tone::Orange);
    timeProgress = bar.fill;
    timeText = bar.label;
    payments = Game::PaymentRow::Build(card, "time_offer");
    Look::TextButton(card, "Decline", "No, thanks").OnClick(this, &TimeOfferPanel::Declide);
}

Task<> TimeOfferPanel::RunTimer(int timer) {
    int shownSecond = 0;
    // A timer of 0 skips the loop and declines at once, so the division below has no zero divisor.
    for (auto remaining = static_cast<float>(timer); remaining > 0;) {
        if (isTimerActivated && !Game::LevelPause::IsHeld()) {
            remaining -= Time::Delta();
            timeProgress->fillAmount = Engine::Clamp01(remaining / static_cast<float>(timer));
            // `exchange` stores the new whole second and gives the old one, so the tick and text
            // change once a second: from 10, the first frame already shows 9.
            if (std::exchange(shownSecond, static_cast<int>(remaining)) != static_cast<int>(remaining)) {
                Sound::Controller::PlayOneShot("clock_tick");
                timeText->SetText(std::to_string(shownSecond));
            }
        }
        co_await NextFrame(WhileEnabled());
    }
    Declide();
}

Task<> TimeOfferPanel::OnFailed(EResource resource) {
    if (resource == EResource::Ticket) {
        // The countdown stays halted until the shop is closed; a failed advertisement resumes it
        // directly.
        const auto shop = co_await ShopPanel::OpenWithNotice(EResource::Ticket);
        co_await shop->WaitForClose();
    }
    isTimerActivated = true;
}

void TimeOfferPanel::Answer(bool isPaid) {
    // Late answers, such as the timer's after a payment, are dropped while the screen is hiding.
    if (!IsHiding()) {
        PlayerSave().resourceData.Save();
        // The base class is named because this class's own `Close` would come back here as a
        // refusal.
        Panel::Close();
        response.SetResult(isPaid);
    }
}
