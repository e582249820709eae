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
    /// Pays the level's own rewards, and the pack's `chest` when the level finished a pack.
    void SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> own, std::vector<Reward> chest);
    void Layout();

private:
    Task<std::optional<int>> ChooseMultiplier() override;
    /// Only the chest, which follows the level's own rewards.
    void Multiply(int multiplier) override;
    void OnBonusClaimed() override;

    std::size_t chestFrom = 0;
    Timer goingOn{*this};
};
