/*
 * Gives the colour-sorting modes their colours, marks, checked colour ids and template copies, and
 * dresses their bolts. The colours come from the running mode's data, so Of needs a controller
 * with a game under way.
 */
#include "Game/GameModes/Colours/Colours.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Puzzle/Board/LevelNumbers.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

#include <nlohmann/json.hpp>

namespace Game::Colours {

Color Of(int id) {
    return Controller::Instance->gameController->gameModeData->GetColor(id);
}

Engine::Sprite MarkOf(int id) {
    return fmt::format("colours/mark{}", id);
}

int Read(const Json& number) {
    return Level::LevelNumbers::WholeNumber(number, "colour", 0, Count - 1);
}

Object& Spawn(const std::string& address, Object& parent) {
    return Assets::Load<Engine::Prefab>(address)->Instantiate(parent);
}

}  // namespace Game::Colours

void ReradAro_Bolt::SetTexture() {
    // The picture depends on the bolt's level, so a new BoltLevel shows only after this runs
    // again.
    mainSR->sprite = fmt::format("colours/bolt{}", BoltLevel);
    mainSR->size.reset();
    mainSR->Root().localRotation = 0;
}

// Each call adds another Mark child, which is why one call is the limit.
void ReradAro_Bolt::Paint(int id) {
    SetColor(id, Game::Colours::Of(id));
    mainSR->Root().AddChild("Mark").Add<Engine::SpriteRenderer>(Game::Colours::MarkOf(id));
}
