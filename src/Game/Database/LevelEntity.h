#pragma once

#include "Game/Database/Table.h"

#include <map>

/// One level: its rounds, called rooms, once for each level pack that has its own.
class LevelEntity {
public:
    static constexpr auto BasePack = "Base";

    struct RoomData {
        std::string map;     ///< The name of the level asset.
        int difficulty = 0;  ///< Above 0 for a hard round.
        std::string description;
        int timeLimit = 0;  ///< Seconds; 0 means the configured time for the difficulty.

        bool IsValid() const { return !map.empty(); }
    };

    struct MapData {
        std::vector<RoomData> rooms;

        /// An empty room past the end.
        RoomData GetRoom(int index) const;
    };

    LevelEntity() = default;
    /// A pack whose cell is malformed is reported and left out.
    explicit LevelEntity(const Database::Row& row);

    /// The base pack's room stands in for one that `pack` lacks.
    RoomData GetMap(int index = 0, const std::string& pack = BasePack) const;
    int GetTotalMap(const std::string& pack) const;

    int LevelID = 0;
    std::map<std::string, MapData> Maps;
    float PassRate = 0;   ///< Percent of players.
    std::string Rewards;  ///< A reward list.

private:
    const MapData& Base() const;
};
