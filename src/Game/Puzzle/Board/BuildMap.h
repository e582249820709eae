#pragma once

#include "Game/Prelude.h"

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
