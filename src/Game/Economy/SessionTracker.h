#pragma once

#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// Marks the running level in the preferences, so that the next run can report it as lost if the game ended in it.
class SessionTracker final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// As a run begins: its first home reports the level that the last run ended in.
    static void Forget() { IsInit = hasStartedLevel = false; }

private:
    static Task<> Recover(Game::LevelSession interrupted);
    void OnLevelStart(const Game::LevelSession& session);
    void OnGameFinished(const Game::LevelSession& session, bool won, ELoseReason reason);

    static inline bool IsInit = false;
    static inline bool hasStartedLevel = false;  ///< The marker is this run's own.
};
