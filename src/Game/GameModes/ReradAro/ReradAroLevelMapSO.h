#pragma once

#include "Game/Puzzle/Board/LevelData.h"

namespace Game::Level {

/// The level asset of one round. Its pins are the reserve holes. docs/colour-modes.md describes its file.
struct ReradAroLevelMapSO : BoardData {
    static constexpr auto BaseMap = "ReradAroLevelBase";
    static constexpr int ReserveID = -1;

    struct PinBlockData {
        int block = 0;  ///< Its position among the blocks.
        Vec2 position;
        int id = 0;
        int level = 0;
    };

    struct TrayData {
        int id = 0;
        std::vector<int> levels;  ///< One for each slot.
    };

    std::string levelName;
    std::vector<PinBlockData> blockPins;
    std::vector<TrayData> trays;

    /// Fails unless the slots and the bolts match one for one.
    static std::shared_ptr<ReradAroLevelMapSO> Parse(const Json& json, const std::string& name);
};

}  // namespace Game::Level
