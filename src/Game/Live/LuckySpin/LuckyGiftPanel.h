#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Economy/RewardSlot.h"
#include "Game/Live/LuckySpin/LuckyPanel.h"

class LuckyGift_RewardSlot final : public RewardSlot {
public:
    Ref<Object> highLightObj;

    void ActiveHighLight(bool active) { highLightObj->SetActive(active); }
    /// Blinks, and stays lit.
    Task<> Finish();
};

/// A ring of prizes with a light that runs round it.
class LuckyGiftWheel final : public Component {
public:
    void Layout();
    void SetUp(const std::vector<Reward>& rewards);
    /// Picks the slot at which the next run will stop.
    LuckyGift_RewardSlot& Draw();
    Task<> Spin();

private:
    std::vector<Ref<LuckyGift_RewardSlot>> slots;  ///< In running order.
    Ref<Engine::FeedbackSequence> rotateFB;
    Engine::Curve speedCurve;  ///< Slots per second, over seconds.
    int cycle = 4;             ///< Full laps before the light may stop.
    int stop = 0;
};

/// Each turn also gives a token towards a special gift. A turn that is cut short by closing the screen still pays.
class LuckyGiftPanel final : public LuckyPanel {
public:
    void Layout();

private:
    void SetUpPrizes(std::vector<Reward> prizes) override { wheel->SetUp(prizes); }
    Task<> Spin() override;

    Ref<LuckyGiftWheel> wheel;
};
