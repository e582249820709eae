/*
 * Converts the whole gem balance into tickets when the component starts, then opens a panel with
 * both amounts. The save is changed before the panel opens, so the panel only reports the result
 * and closing it decides nothing. With no gems, neither the exchange nor the panel happens.
 */
#include "Game/Economy/TicketExchange.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"

namespace {
using DataManagement::EResource;
constexpr float ExchangeDelaySeconds = 0.35f;
}  // namespace

Task<> TicketExchange::Exchange() {
    DataManagement::ResourceData& resources = PlayerSave().resourceData;
    if (resources.Get(EResource::Gem) <= 0) {
        co_return;
    }
    // Nothing has been taken or granted yet at this point, and the balance is read again after the
    // wait so that gems gained meanwhile are included.
    co_await Delay(ExchangeDelaySeconds, WhileAlive());
    const int gems = resources.Get(EResource::Gem);
    // Rounds up. At a rate of 75, 160 gems give 2 tickets and 1 more for the remaining 10, while
    // 150 give exactly 2. The rate must not be zero.
    const int tickets = gems / exchangeRate + (gems % exchangeRate > 0 ? 1 : 0);
    resources.Set(EResource::Gem, 0);
    Game::RewardHandler::Grant(EResource::Ticket, tickets, true);
    co_await UI::PanelManager::Open<TicketExchangePanel>(UI::Key::TicketExchangePanel, exchangeRate, gems, tickets);
}

void TicketExchangePanel::SetUp(int exchangeRate, int totalGem, int totalTicket) {
    messageText->SetText(fmt::format("Your gems have become tickets: one ticket for every {} gems.", exchangeRate));
    gemSlot->SetUp(Reward::Of(EResource::Gem, totalGem));
    ticketSlot->SetUp(Reward::Of(EResource::Ticket, totalTicket));
    Show();
}

void TicketExchangePanel::Layout() {
    const auto card = Look::PopUp(*this, "Gem Exchange", {.ribbon = Look::Tone::Blue});
    messageText = Look::Paragraph(card, "");
    const auto well = Look::Well(card, {Look::Size::Content, 300});
    Look::FillAsRow(well, 50);
    gemSlot = RewardSlot::Build(well, 200);
    // The panel receives the gems as a positive number, so the prefix alone marks them as spent:
    // "-160" beside "+3".
    gemSlot->prefix = "-";
    Look::Icon(well, "icons/right", 100);
    ticketSlot = RewardSlot::Build(well, 200);
    Look::Button(card, "Ok", "OK", Look::Tone::Green).OnClick(this, &TicketExchangePanel::Close);
}
