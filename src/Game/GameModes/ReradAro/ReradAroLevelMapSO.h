#pragma once

#include "Game/Puzzle/Board/LevelData.h"

namespace Game::Level {

/// The level asset of one round. Its pins are the reserve holes. docs/colour-modes.md describes its file.
struct ReradAroLevelMapSO : BoardData {
    static constexpr auto BaseMap = "ReradAroLevelBase";
    static constexpr int ReserveID = -1;

    /// A bolt that holds its own block alone.
    struct PinBlockData {
        Vec2 position;
        int id = 0;
        int level = 0;
    };

    struct PinTrayData {
        int level = 0;
    };

    struct TrayData {
        int id = 0;
        std::vector<PinTrayData> pins;
    };

    std::string levelName;
    std::vector<std::vector<PinBlockData>> blockPins;  ///< Those of each block, in the order of `blocks`.
    std::vector<TrayData> trays;
    /// The bolts to tap, by their place in the file.
    std::vector<int> taps;

    /// Fails unless the slots and the bolts match one for one.
    static std::shared_ptr<ReradAroLevelMapSO> Parse(const Json& json, const std::string& name);
};

}  // namespace Game::Level
