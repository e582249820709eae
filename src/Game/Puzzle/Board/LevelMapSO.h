#pragma once

#include "Game/Puzzle/Board/LevelData.h"

namespace Game::Level {

class NormalLevelMap;

/// The level asset of one round. docs/levels.md describes its file.
class LevelMapSO final : public BoardData, public std::enable_shared_from_this<LevelMapSO> {
public:
    static constexpr auto AddressFormat = "Level/{}.asset";
    static constexpr auto DefaultBaseMap = "LevelBase";

    std::string baseMap = DefaultBaseMap;  ///< The address of the empty map's template.
    std::string levelName;                 ///< Its file's name. Bought holes are remembered under it.

    static std::string Address(std::string_view id) { return fmt::format(AddressFormat, id); }
    static std::shared_ptr<LevelMapSO> Parse(const Json& json, const std::string& name);

    /// Builds the map, which stays inactive until its `SetUp`. A failure names the file and leaves nothing behind.
    Task<Ref<NormalLevelMap>> Instantiate(Vec2 position) const;
};

}  // namespace Game::Level
