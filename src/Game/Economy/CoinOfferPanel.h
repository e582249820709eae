#pragma once

#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/Reward.h"

/// Coins for one advertisement.
class CoinOfferPanel final : public UI::Panel {
public:
    /// For a coin payment that failed: this offer if the player has never bought anything, and else the shop with a
    /// notice that says why.
    static void OpenOfferOrShop();

    void SetUp(Reward offer);
    void Layout();
    void Declide();

    /// Not while coins are flying.
    void Close() override;
    void Deactive() override;

private:
    Task<> Next();

    Reward rewardPackage;
    Ref<Game::PaymentRow> payments;
    Ref<Object> rewardIconTransform;
    Ref<Engine::Label> rewardText;
    bool isBusy = false;
};
