#include "Game/Puzzle/Board/LevelMapSO.h"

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
    const Asset<LevelMapSO> self = shared_from_this();
    Ref<Object> root;
    ScopeGuard discard([&root] {
        if (root) {
            root->Destroy();
        }
    });
    try {
        root = co_await Assets::InstantiateAsync(baseMap, Scenes::Active());
        const Ref<NormalLevelMap> map = root->At(position).Require<NormalLevelMap>();
        co_await map->CreateFromData(self);
        discard.Dismiss();
        co_return map;
    } catch (const std::exception& error) {
        Fail("{}.json: {}", levelName, error.what());
    }
}

}  // namespace Game::Level
