#pragma once

#include "Game/Prelude.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"

namespace Game::Level {

/// Fills a copy of the template `baseMap` from a level asset. A failure names the level's file and leaves nothing
/// behind.
template <class Map, class LevelAsset>
Task<Ref<Map>> BuildMap(Asset<LevelAsset> level, std::string baseMap, Vec2 position) {
    Ref<Object> root;
    ScopeGuard discard([&root] {
        if (root) {
            root->Destroy();
        }
    });
    try {
        root = co_await Assets::InstantiateAsync(baseMap, Scenes::Active());
        const Ref<Map> map = root->At(position).template Require<Map>();
        co_await map->CreateFromData(level);
        discard.Dismiss();
        co_return map;
    } catch (const std::exception& error) {
        Fail("{}.json: {}", level->levelName, error.what());
    }
}

}  // namespace Game::Level

namespace Game {

/// The spawner of a further mode, whose level assets all fill the one template `LevelAsset::BaseMap`.
template <class LevelAsset, class Map>
class AssetLevelSpawner final : public LevelSpawner {
public:
    Task<Ref<Level::LevelMap>> SetUp(std::string id, std::string /*fallBackID*/, Vec2 position) override {
        constexpr float SettleSeconds = 0.5f;
        co_await Delay(SettleSeconds, WhileAlive());
        const Ref<Level::LevelMap> map =
            co_await Level::BuildMap<Map>(LoadLevel<LevelAsset>(id, id), LevelAsset::BaseMap, position);
        Enqueue(map);
        co_return map;
    }
};

}  // namespace Game
