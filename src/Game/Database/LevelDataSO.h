#pragma once

#include "Game/Prelude.h"

namespace LevelData {

struct HoleData {
    Vec2 position;
    bool isLocked = false;
    bool isEmpty = true;
};

struct BlockData {
    Vec2 position;
    float rotation = 0;  ///< Degrees.
    Vec2 scale;
    std::string name;
    int layer = 0;
};

/// The holes and blocks of a board that was laid out as scene objects, for authoring.
struct LevelDataSO {
    std::vector<HoleData> holes;
    std::vector<BlockData> blocks;

    /// Reads the children of `mapData`, which are told apart by name. Fails on a block without a sorting group.
    void Convert(const Object& mapData);
};

}  // namespace LevelData
