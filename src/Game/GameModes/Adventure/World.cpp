/*
 * Tells which adventure world is running, what data belongs to a world and which pictures and tone
 * it uses. The data table is loaded on the first request and kept for the rest of the run.
 */
#include "Game/GameModes/Adventure/World.h"

#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"

namespace Game::Adventure {

int RunningWorld() {
    return Controller::IsGameLoaded() ? Controller::Instance->CurrentLevelSession->World : 0;
}

const WorldData& Worlds() {
    static const Asset<WorldData> worlds = Assets::Load<WorldData>(WorldDataHandler::Path);
    return *worlds;
}

const WorldData::World& WorldAt(int world) {
    return Worlds().Get(world);
}

int TotalWorlds() {
    return std::min(Worlds().TotalWorld(), Controller::WorldOf(Rounds::TotalLevels(EGameMode::Adventure)));
}

Engine::Sprite GroundOf(int world) {
    return fmt::format("adventure/ground{}", world);
}

// The tones repeat after three worlds: world 4 gives 4 % 3 = 1, which is Blue.
Look::Tone ToneOf(int world) {
    constexpr std::array Tones{Look::Tone::Teal, Look::Tone::Blue, Look::Tone::Green};
    return Tones.at(world % Tones.size());
}

Engine::Sprite IslandOf(int world) {
    return fmt::format("adventure/island{}", world);
}

std::string AreaName(int level) {
    return fmt::format("Area {}", level + 1);
}

}  // namespace Game::Adventure

// Keeps the -1 rather than the world it stands for, so each enabling looks up the running world
// anew.
void WorldKeyItemIconUI::SetIcon(int shown) {
    world = shown;
    Root().Require<Engine::Image>().sprite =
        Game::Adventure::WorldAt(world == RunningWorld ? Game::Adventure::RunningWorld() : world).itemSrite;
}
