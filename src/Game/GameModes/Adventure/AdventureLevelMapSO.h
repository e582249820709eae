#pragma once

#include "Game/Puzzle/Board/LevelData.h"

namespace Game::Level {

/// One board of an Adventure level. Its key is among its objects.
struct ZoneMap : BoardData {
    /// Zones lie on a grid of square cells of this side, in world units.
    static constexpr float CellSize = 6;

    std::string levelName;
    int id = 0;  ///< Its stage. Stages open in ascending order.
    Vec2 position;

    /// The column and row in which that position lies.
    static std::pair<int, int> CellOf(Vec2 position) {
        return {static_cast<int>(position.x / CellSize), static_cast<int>(position.y / CellSize)};
    }
};

/// The level asset of one area. docs/adventure.md describes its file.
class AdventureLevelMapSO final {
public:
    static constexpr auto BaseMap = "AdventureLevelBase";

    std::string levelName;
    std::vector<ZoneMap> zoneMaps;  ///< By stage.
    std::string borderObj;          ///< Names the ground's template.

    static std::shared_ptr<AdventureLevelMapSO> Parse(const Json& json, const std::string& name);
    /// Around all boards.
    Engine::Rect Area() const;
};

}  // namespace Game::Level
