/*
 * Declares the spawner that builds the main mode's maps from level assets.
 */
#pragma once

#include "Game/Puzzle/Flow/LevelSpawner.h"

namespace Game {

class TormelkLevelSpawner final : public LevelSpawner {
public:
    Task<Ref<Level::LevelMap>> SetUp(std::string id, std::string fallBackID, Vec2 position) override;
};

}  // namespace Game
