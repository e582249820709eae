#pragma once

#include "Game/Economy/PurchaseButton.h"

/// Sells lives for a ticket or an advertisement.
class MoreLifePanel final : public UI::Panel {
public:
    /// Waits its turn among the queued screens.
    static Task<> Open();

    void SetUp();
    void Layout();

private:
    Task<> PayOut();

    Ref<Game::PaymentRow> payments;
    Ref<Engine::Label> valueText;
    Ref<Object> heart;
};
