/*
 * Shows the notice and turns the way the player leaves it into a yes or no. SetUp shows the panel
 * and sleeps until it goes away, while the buttons only close it; Continue also records the
 * acceptance that SetUp then returns and broadcasts.
 */
#include "Game/Ads/ForceAdNoticePanel.h"

#include "Game/Ads/NativeAdBanner.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"

namespace {
constexpr float ReadingSeconds = 1.5f;
/// The player's answers, as the analytics hear them.
constexpr auto AcceptedAction = "Continue";
constexpr auto DeclinedAction = "Decline";
}  // namespace

Task<bool> ForceAdNoticePanel::SetUp() {
    // Taken before the panel shows, because Continue measures from it.
    time = Time::Now(Clock::Unscaled);
    Show();
    co_await WaitUntil([this] { return IsDestroyed() || IsHiding() || !IsRunning(); });
    Messenger::Broadcast<EventKey::SendAdAlertTracker>(std::string(isAccepted ? AcceptedAction : DeclinedAction));
    co_return isAccepted;
}

void ForceAdNoticePanel::Layout() {
    const auto card = Look::PopUp(*this, "Short Break", {.ribbon = Look::Tone::Orange});
    Look::Icon(Look::Well(card, {Look::Size::Content, 380}), "ads/cup", 340);
    Look::Paragraph(card, "A short ad is coming up. Ads keep Tormelk free for everyone.");
    Look::PriceButton(card, "Continue", "icons/ad", "Continue", Look::Tone::Orange)
        .OnClick(this, &ForceAdNoticePanel::Continue);
    Look::TextButton(card, "Decline", "Not this time").OnClick(this, &ForceAdNoticePanel::CloseWithoutAd);
    NativeAdPlaceHolder::AddTo(card.screen);
}

void ForceAdNoticePanel::Continue() {
    // With a set-up at 100 seconds, taps count from 101.5. A tap while the panel is already hiding
    // cannot turn a refusal into an acceptance.
    if (Time::HasReached(time + ReadingSeconds, Clock::Unscaled) && !IsHiding()) {
        // Set before closing, since SetUp reads it once the panel hides.
        isAccepted = true;
        Close();
    }
}
