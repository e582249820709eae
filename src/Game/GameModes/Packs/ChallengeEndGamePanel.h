#pragma once

#include "Engine/UI/Image.h"
#include "Game/Screens/EndGame/WinPanel.h"

/// The running mode's icon and title.
class EndGameChallengeBanner final : public Component {
public:
    void Layout();
};

/// How far the running mode's pack has come, and the chest at its end.
class EndGameChallengeRewardProgress final : public Component {
public:
    void Layout();
    void OnCreate() override { SetUp().Forget(); }

private:
    Task<> SetUp();

    Ref<Engine::Label> titleText;
    Ref<Engine::Label> levelProgressText;
    Ref<Engine::Image> levelProgress;
    Ref<Object> chest;
};

/// The win screen of the modes that are played in packs. Only a pack's chest can be multiplied.
class ChallengeEndGamePanel final : public WinPanel {
public:
    /// `rewards` holds the level's own and, with `withChest`, the pack's.
    void SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> rewards, bool withChest);
    void Layout();

private:
    Task<std::optional<int>> ChooseMultiplier() override;
    void OnBonusClaimed() override;

    bool hasChest = false;
    Timer goingOn{*this};
};
