/*
 * Makes a level asset from JSON and builds its map; the board's contents come from `ReadBoard`,
 * and only the base map and the name are added here.
 */
#include "Game/Puzzle/Board/LevelMapSO.h"

#include "Game/Puzzle/Board/BuildMap.h"
#include "Game/Puzzle/Board/LevelFile.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"

#include <nlohmann/json.hpp>

namespace Game::Level {

std::shared_ptr<LevelMapSO> LevelMapSO::Parse(const Json& json, const std::string& name) {
    auto level = std::make_shared<LevelMapSO>();
    static_cast<BoardData&>(*level) = ReadBoard(json);
    level->baseMap = json.value("base", DefaultBaseMap);
    level->levelName = name;
    return level;
}

Task<Ref<NormalLevelMap>> LevelMapSO::Instantiate(Vec2 position) const {
    // `shared_from_this` needs a level owned by a `shared_ptr`, as `Parse` returns it.
    return BuildMap<NormalLevelMap>(shared_from_this(), baseMap, position);
}

}  // namespace Game::Level
