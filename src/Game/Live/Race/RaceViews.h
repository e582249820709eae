#pragma once

#include "Game/Look/Look.h"

class RewardPoolHandler;
struct Reward;

/// One place of the podium.
class SmartRaceRankView final : public Component {
public:
    static constexpr Vec2 Size{184, 300};

    void Layout(int rank);
    void SetReward(const std::vector<Reward>& rewards);
    void SetFinish() { finishBanner->SetActive(true); }

private:
    Ref<RewardPoolHandler> rewardPoolHandler;
    Ref<Object> vacant;
    Ref<Object> finishBanner;
};

/// What each place wins.
class RaceRankRewardView final : public Component {
public:
    void Layout();
    void OnEnable() override;

private:
    std::vector<Ref<RewardPoolHandler>> slots;
};

/// The player's name, which it asks for when there is none.
class SmartRaceNameView final : public Component {
public:
    void Layout();
    void ChangeName();
    void OnEnable() override;

private:
    Ref<Engine::Label> input;
};

/// On a label: the time until the race ends.
class SmartRaceTimeView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a label: the time until the race can be joined.
class SmartRaceWaitingTimeView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
