/*
 * Builds a level from one table row and answers which room to play. The constructor reads one
 * column for each configured pack, splitting the cell into rooms at semicolons and each room into
 * fields at commas. Lookups try the requested pack first and turn to the base pack when it has
 * nothing to give.
 */
#include "Game/Database/LevelEntity.h"

#include "Engine/Core/Log.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Platform/Text.h"

namespace {

/// Reads "map,difficulty,timeLimit,description", of which all but the map may be left off.
LevelEntity::RoomData ParseRoom(const std::string& text, const Database::Row& row, std::string_view column) {
    const std::vector<std::string> parts = Split(text, ',');
    const auto number = [&](std::size_t index) {
        // A field left off counts as 0, while one that is present but unreadable is rejected.
        // "m1,2" gives difficulty 2 and time limit 0.
        const std::optional<int> value = index < parts.size() ? ParseInt(parts[index]) : 0;
        if (!value) {
            row.Reject(column, fmt::format("'{}' is not map,difficulty,seconds,description", text));
        }
        return *value;
    };
    return {.map = parts[0],
            .difficulty = number(1),
            .description = parts.size() > 3 ? parts[3] : "",
            .timeLimit = number(2)};
}

LevelEntity::MapData ParseRooms(const Database::Row& row, std::string_view column) {
    LevelEntity::MapData pack;
    for (const std::string& room : Split(Trim(row.Text(column)), ';')) {
        pack.rooms.push_back(ParseRoom(room, row, column));
    }
    return pack;
}

}  // namespace

LevelEntity::RoomData LevelEntity::MapData::GetRoom(int index) const {
    // Only the upper end yields an empty room; a negative index throws from `at`.
    return index < std::ssize(rooms) ? rooms.at(index) : RoomData{};
}

LevelEntity::LevelEntity(const Database::Row& row)
    : LevelID(row.Integer("Level")), PassRate(row.Has("PassRate") ? row.Float("PassRate") : 0),
      Rewards(row.Text("Reward")) {
    const std::vector<std::string>& packNames = Game::GlobalProperty::LevelPackID();
    for (std::size_t index = 0; index < packNames.size(); ++index) {
        // The position in the configured list picks the column: the first pack reads "Map", the
        // third reads "Pack_2". Reordering that list therefore changes which cells a pack gets.
        const std::string column = index == 0 ? "Map" : fmt::format("Pack_{}", index);
        if (row.Has(column) && !Trim(row.Text(column)).empty()) {
            Engine::Guarded([&] { Maps.emplace(packNames[index], ParseRooms(row, column)); });
        }
    }
}

LevelEntity::RoomData LevelEntity::GetMap(int index, const std::string& pack) const {
    if (Maps.contains(pack)) {
        // A room with a blank map counts as lacking, just like one past the pack's end.
        if (RoomData room = Maps.at(pack).GetRoom(index); !Trim(room.map).empty()) {
            return room;
        }
    }
    return Base().GetRoom(index);
}

int LevelEntity::GetTotalMap(const std::string& pack) const {
    // The base pack is counted only when the requested one is absent altogether. A pack with 2
    // rooms counts 2 even if the base has 3.
    return static_cast<int>((Maps.contains(pack) ? Maps.at(pack) : Base()).rooms.size());
}

const LevelEntity::MapData& LevelEntity::Base() const {
    if (!Maps.contains(BasePack)) {
        Engine::Fail("Level {} has no rooms in the pack {}", LevelID, BasePack);
    }
    return Maps.at(BasePack);
}
