#pragma once

#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"

namespace Game {

class GameModeData;
class LevelTimerHandler;

/// The life cycle of a mode's levels, on the root of the mode's controller template.
class GameController : public Component {
public:
    Asset<GameModeData> gameModeData;
    std::shared_ptr<LevelSession> Session;
    bool isFinished = false;  ///< The round has been won or lost.
    bool isLost = false;

    Game::LevelSpawner& LevelSpawner() const { return *Ref(Root().GetInChildren<Game::LevelSpawner>()); }
    /// The running countdown, or none.
    LevelTimerHandler* LevelTimer() const { return currentLevelTimer.get(); }

    /// Cancelled when the level is restarted or left.
    CancellationToken WhileAttemptLasts() const { return attempt.Token(); }
    /// Also cancelled when the round is won or lost.
    CancellationToken WhileRoundLasts() const { return round.Token(); }

    virtual Task<> Initialize(std::shared_ptr<LevelSession> session);
    virtual void LoadEvent();
    /// `startPlace` is "home", "next" or "replay".
    virtual Task<> InitializeLevel(std::string startPlace);
    virtual Task<> PrepareLevel();
    virtual Task<> StartBattle() = 0;
    virtual Task<> Finish();
    virtual Task<> Lose(ELoseReason reason);
    virtual void ClearTimer() {}
    virtual void Clear() {}
    virtual void Destroy();

    /// Builds round `subLevel` of the level afresh behind the curtain, and starts it.
    Task<> Restart(int subLevel);
    /// Gives up this attempt and starts again from the first round, which counts as a retry.
    Task<> ReplayLevel();

    void OnStart() override;
    void OnDisable() override { EndAttempt(); }

protected:
    /// Makes the round one that can be won or lost.
    void OpenRound();
    /// Closes the curtain, runs `setUp`, builds the session's round, opens the curtain and starts the round.
    Task<> Rebuild(std::function<Task<>()> setUp);

    std::shared_ptr<LevelTimerHandler> currentLevelTimer;

private:
    void EndAttempt();
    void OnGamePaused(bool isPaused);
    Task<> PrepareBehindCurtain(std::function<Task<>()> setUp);

    CancellationSource attempt;
    CancellationSource round;
    Timer announcing{*this};
};

}  // namespace Game
