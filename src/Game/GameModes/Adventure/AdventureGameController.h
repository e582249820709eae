#pragma once

#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Screens/Level/LosePanel.h"

namespace Game {

namespace Adventure {

class AdventureGameController final : public ChallengeGameController {
protected:
    Task<> ShowGamePanel() override;
    Task<> ShowEndGame() override;
    Task<> ShowLosePanel() override;
};

}  // namespace Adventure
}  // namespace Game

/// The lose screen, with a way back to the islands.
class Adventure_LosePanel final : public LosePanel {
public:
    void Layout();

private:
    void AdventureHome();
};
