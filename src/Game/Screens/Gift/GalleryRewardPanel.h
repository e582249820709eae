#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Look.h"

class RewardPoolHandler;
namespace Game {
class PurchaseButton;
}

/// A gift that opens. Closing the screen claims it; an advertisement doubles it first.
class GalleryRewardPanel final : public UI::Panel {
public:
    /// Takes the gift's price, which is then saved together with the gift. If it says no, nothing is given.
    std::function<bool()> onClaiming;

    void SetUp(std::vector<Reward> contents);
    void Layout();
    /// Not before the gift has opened.
    void Close() override;
    void Deactive() override;

private:
    void AddGift(Object& well);
    void OnOpened();
    void UpdateReward();
    void OnPurchased();
    Task<> Claim();

    std::vector<Reward> rewards;
    Ref<RewardPoolHandler> pool;
    Ref<Object> buttons;
    Ref<UIHandler::UIButton> claimBtn;
    Ref<Game::PurchaseButton> adBtn;
    Ref<Engine::ParticleSystem> sparkles;
    bool isBusy = true;
};

namespace Screens::Gift {
void Register();
}
