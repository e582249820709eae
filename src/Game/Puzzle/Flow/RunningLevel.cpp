// The game-wide properties that follow the running level.

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Puzzle/Flow/Controller.h"

namespace Game {
namespace {

/// Null outside a level.
const LevelSession* RunningSession() {
    return Controller::IsGameLoaded() ? Controller::Instance->CurrentLevelSession.get() : nullptr;
}

}  // namespace

int GlobalProperty::CurrentLevel() {
    return RunningSession() ? RunningSession()->CurrentLevel + 1 : CurrentMainLevel();
}

int GlobalProperty::CurrentRound() {
    return RunningSession() ? RunningSession()->SubLevel + 1 : 1;
}

EGameMode GlobalProperty::CurrentMode() {
    return RunningSession() ? RunningSession()->GameMode : EGameMode::Normal;
}

}  // namespace Game
