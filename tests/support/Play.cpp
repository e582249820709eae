/*
 * Drives the running level and its end screen for tests. `EnterLevel` ends in `UntilRoundStarts`,
 * which returns only when the level has a timer and is not finished; `SetTimeLeft` needs such a
 * round, as it writes straight to that timer.
 */
#include "support/Play.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "support/Player.h"

using Game::Controller;

void UntilRoundStarts(Drive::Driver& game) {
    constexpr float CameraSeconds = 0.8f;
    game.Until([] { return Controller::IsGameLoaded() && RunningLevel().LevelTimer() && !RunningLevel().isFinished; },
               "a round");
    game.Wait(CameraSeconds);
}

void EnterLevel(Drive::Driver& game, int mainLevel) {
    StartAtLevel(game, mainLevel);
    // The start may have opened a session already, and then no second one is asked for.
    if (!Controller::Instance->CurrentLevelSession) {
        Controller::StartMainMode().Forget();
    }
    UntilRoundStarts(game);
}

void WinRound(Drive::Driver& game) {
    Drive::Solve(game);
}

void WinLevel(Drive::Driver& game) {
    // At least one round is played, and the loop ends with the win that makes the two level
    // numbers differ.
    do {
        WinRound(game);
    } while (RunningLevel().Session->Level == RunningLevel().Session->CurrentLevel);
}

void SetTimeLeft(float seconds) {
    RunningLevel().LevelTimer()->Time = seconds;
}

void LeaveEndScreen(Drive::Driver& game, std::string_view button) {
    constexpr float StarsSeconds = 2;
    game.UntilScreen("EndGamePanel");
    game.Wait(StarsSeconds);
    // Looked for only after the wait, so that a reward that comes up during it is claimed before
    // the end screen's button is tapped.
    if (game.IsOpen("GalleryRewardPanel")) {
        game.Wait(StarsSeconds);
        game.Tap("Claim");
        game.UntilScreenGone("GalleryRewardPanel");
    }
    game.Tap(button);
    game.UntilScreenGone("EndGamePanel");
}

int Balance(DataManagement::EResource resource) {
    return PlayerSave().resourceData.Get(resource);
}

void SetBalance(DataManagement::EResource resource, int amount) {
    PlayerSave().resourceData.Set(resource, amount);
}
