/*
 * Sells the configured life offer and pays it out on the spot. Opening creates the panel and runs
 * SetUp, which reads the offer, adds a ticket button and an advertisement button to the row, and
 * shows the screen. Either payment ends in PayOut, which grants the offer, saves, waits for the
 * tokens to land and closes. SetUp fills the label and the row that Layout creates, so Layout has
 * to come first.
 */
#include "Game/Economy/MoreLifePanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"

namespace {

using DataManagement::EResource;

constexpr int TicketPrice = 1;
constexpr float CloseDelaySeconds = 0.5f;

std::vector<Reward> Offer() {
    return Game::RewardHandler::GetRewards(ConfigValue("MoreLifeReward", "Life,1").GetString());
}

}  // namespace

Task<> MoreLifePanel::Open() {
    (co_await UI::PanelManager::CreateAsync<MoreLifePanel>(UI::Key::MoreLifePanel, true, 0))->SetUp();
}

void MoreLifePanel::SetUp() {
    const std::vector<Reward> rewards = Offer();
    // With no readable entry there is nothing to sell, so the panel goes away before any button
    // can take a payment.
    if (rewards.empty()) {
        Log::Info("MoreLifeReward holds no reward");
        return Deactive();
    }
    valueText->SetText(fmt::format("+{}", rewards.front().value));
    const auto onPurchased = [this](EResource) { PayOut().Forget(); };
    payments->Add(EResource::Ticket, TicketPrice, onPurchased,
                  [](EResource) { ShopPanel::OpenWithNotice(EResource::Ticket).Forget(); });
    payments->Add(EResource::AdToken, 1, onPurchased);
    Show();
}

void MoreLifePanel::Layout() {
    const auto card = Look::PopUp(*this, "More Lives", {.headroom = Counters::TopBarHeight / 2});
    Counters::TopBar(card.screen);
    const auto well = Look::Well(card, {Look::Size::Content, 400});
    well.Root().clipsChildren = true;
    Look::Rays(well, 760, Look::Colors::White.WithAlpha(0.6f));
    heart = Look::Icon(well, "icons/life", 330);
    Look::Sway(*heart);
    valueText = Look::Label(*heart, "", Look::Text::Hero, {240, 150}).At({0, 14});
    const auto nextLife = Look::Row(card, 8);
    Look::Label(nextLife, "Next life in", Look::Text::CardHeading, {340, 90});
    Look::CounterPill(nextLife, "icons/clock", 290).label.Root().Add<LifeGenerateTimeView>();
    payments = Game::PaymentRow::Build(card, "more_life");
}

Task<> MoreLifePanel::PayOut() {
    // The price has already left the balance, and the grant books the full amount before it
    // returns, so the save below holds both. Awaiting the flight first would leave the purchase
    // unsaved until the tokens had landed.
    const Task<> flight = Game::RewardHandler::GrantRewardsAsync(Offer(), heart);
    PlayerSave().Save();
    co_await flight;
    co_await Delay(CloseDelaySeconds, WhileAlive());
    Close();
}
