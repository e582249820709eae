#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/Prelude.h"

/// The worlds of the Adventure mode.
struct WorldData {
    struct World {
        Engine::Sprite itemSrite;  ///< The world's key item.
        std::string title;
    };

    std::vector<World> worlds;

    int TotalWorld() const { return static_cast<int>(worlds.size()); }
    const World& Get(int world) const { return worlds.at(world); }
};

class WorldDataHandler {
public:
    static constexpr auto Path = "WorldData";

    /// Loads the list at the first call and keeps it.
    static Task<Asset<WorldData>> GetConfig();

private:
    static inline Asset<WorldData> config;
};
