#pragma once

#include "Game/Economy/RewardSlot.h"

/// Turns all of the player's gems into tickets, and says so.
class TicketExchange final : public Component {
public:
    int exchangeRate = 75;  ///< Gems for one ticket; a remainder counts as one more.

    void OnStart() override { Exchange().Forget(); }

private:
    Task<> Exchange();
};

class TicketExchangePanel final : public UI::Panel {
public:
    void SetUp(int exchangeRate, int totalGem, int totalTicket);
    void Layout();

private:
    Ref<Engine::Label> messageText;
    Ref<RewardSlot> gemSlot;
    Ref<RewardSlot> ticketSlot;
};
