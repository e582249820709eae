/*
 * Registers the parser for mode data and places the `Controller` object in the loading scene.
 */
#include "Game/Puzzle/Flow/Flow.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace Game::Flow {

void Register() {
    // The pattern must match `GameModeData::Address`, or a mode's data is requested under an
    // unregistered address.
    Assets::RegisterFolder<GameModeData>("config/modes", "GameMode/GameModeData_{}.asset", GameModeData::Parse);
    Scenes::Place(SceneKey::LOADING, "Controller", [](Object& root) { root.Add<Controller>(); });
}

}  // namespace Game::Flow
