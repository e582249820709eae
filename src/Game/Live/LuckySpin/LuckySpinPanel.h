#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Live/LuckySpin/LuckyPanel.h"

/// One wedge of the wheel.
class LuckySpinSlot final : public Component {
public:
    Reward rewardPackage;
    Ref<Engine::Image> iconImg;

    void Layout();
    void SetUp(const Reward& reward);
    void OnLateUpdate() override;

private:
    Ref<Object> prize;  ///< The icon over its amount.
    Ref<Engine::Label> text;
};

/// The prize is the slot under the pointer where the wheel stops.
class LuckySpinWheel final : public Component {
public:
    void Layout();
    void SetUp(const std::vector<Reward>& rewards);
    Task<Ref<LuckySpinSlot>> Spin();
    LuckySpinSlot& SlotUnderPointer() const { return *slots[IndexUnderPointer()]; }

private:
    int IndexUnderPointer() const;
    Task<> CenterOn(int center);

    std::vector<Ref<LuckySpinSlot>> slots;
    Ref<Object> wheel;
    Ref<Engine::FeedbackSequence> rotateFB;
    Engine::Curve speedCurve;  ///< Degrees per physics step, over seconds.
};

class LuckySpinPanel final : public LuckyPanel {
public:
    void Layout();
    /// Not during a spin.
    void Close() override;

private:
    void SetUpPrizes(std::vector<Reward> prizes) override { wheel->SetUp(prizes); }
    Task<> Spin() override;

    Ref<LuckySpinWheel> wheel;
};
