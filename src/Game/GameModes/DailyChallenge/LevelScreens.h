#pragma once

#include "Game/Puzzle/Tutorials/GameTut.h"
#include "Game/Screens/EndGame/WinPanel.h"
#include "Game/Screens/Hud/GamePanel.h"

class DailyChallengeGamePanel final : public GamePanel {
public:
    void SetUp(int day);
    void Layout();

private:
    Ref<Engine::Label> dayText;
};

class DailyChallengeGameTutPanel final : public UI::Panel {
public:
    void SetUp() { Show(); }
    void Layout();
};

/// Shows the rules, while the clock stands still.
class DailyChallengeGameTut final : public GameTut {
public:
    void SetUp(Game::GameController& controller, Action whenFinished) override;

private:
    Task<> ShowRules();
};

/// Both of its ways out lead home.
class DailyChallengeEndGamePanel final : public WinPanel {
public:
    void SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> rewards);
    void Layout();

private:
    Task<std::optional<int>> ChooseMultiplier() override { co_return RollMultiplier(); }
    /// Only the first reward: a day gives one medal.
    void Multiply(int multiplier) override;
    void OnShowReward() override;
};
