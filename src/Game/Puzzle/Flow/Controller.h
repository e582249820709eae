#pragma once

#include "Game/Puzzle/Flow/GameController.h"

namespace Game {

/// Starts levels and returns to the home scene. It lives for the whole run.
class Controller final : public Component {
public:
    static inline Ref<Controller> Instance;

    Ref<GameController> gameController;                 ///< Of the running level.
    std::shared_ptr<LevelSession> CurrentLevelSession;  ///< None until a level has been started.
    /// The last level could not be loaded, so the home scene waits for the player rather than start one itself.
    bool lastLevelFailed = false;

    static bool IsGameLoaded() { return Instance && Instance->gameController; }

    /// A session for the mode's next level, from its first round.
    static LevelSession GetCurrentSession(EGameMode gameMode);
    /// The adventure world that holds a level.
    static int WorldOf(int level);
    /// Ends once the mode's controller is active behind the curtain; the level is set up afterwards.
    static Task<> StartLevel(EGameMode gameMode, LevelSession levelSession);
    /// The player's next main level, or a random one after the last.
    static Task<> StartMainMode();
    static Task<> LoadMenuScene(Action onLoaded = {});
    /// Runs a step that loads a level. If it fails, the player is taken home and told, and this is cancelled.
    static Task<> GoHomeOnFailure(Task<> loading);
    /// Shows an interstitial if one is due, announced now and then. `onFinish` runs either way.
    static void ShowAdWithNotice(Action onFinish);

    void OnGameLoaded(GameController& loaded);
    void OnStart() override;

private:
    void EndLevel();

    double lastGameLoaded = 0;
};

}  // namespace Game
