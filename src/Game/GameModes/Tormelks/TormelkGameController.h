/*
 * Declares the main mode's controller and the function that registers its template.
 */
#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"

namespace Game {

/// The main mode.
class TormelkGameController final : public ChallengeGameController {
protected:
    Task<> ShowGamePanel() override;
    Task<> ShowEndGame() override;
    void GrantReward() override;

private:
    // Rebuilt by GrantReward and read by ShowEndGame.
    std::vector<Reward> endGameRewards;
};

namespace Tormelks {
void Register();
}

}  // namespace Game
