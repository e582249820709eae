#pragma once

#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game {
class LevelSession;
}

/// Reports the start and end of levels and rounds. It also counts the day's wins, and the packs of the further modes
/// that are open and finished.
class LevelFinishTracker final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameFinished(const Game::LevelSession& session, bool isWon, ELoseReason reason);
    Task<> UpdateTiers();
};

/// "OpenTracking": which screen opened, and from which.
class PanelTracker final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnPanelShown(const std::string& type, const std::string& currentPanel,
                             const std::string& previousPanel);
};
