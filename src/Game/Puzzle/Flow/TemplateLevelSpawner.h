#pragma once

#include "Game/Puzzle/Flow/LevelSpawner.h"

namespace Game {

/// Builds the maps of a mode whose every level is a template of its own.
class TemplateLevelSpawner : public LevelSpawner {
public:
    static constexpr auto AddressFormat = "Level/{}.prefab";

    /// Makes a level of each file in an asset folder. `parse` checks the file, and gives what builds its map.
    static void RegisterLevels(const std::filesystem::path& folder, Engine::Template (*parse)(const Json&));

    Task<Ref<Level::LevelMap>> SetUp(std::string id, std::string fallBackID, Vec2 position) override;
};

}  // namespace Game
