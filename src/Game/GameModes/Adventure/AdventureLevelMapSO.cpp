/*
 * Reads an area's level from JSON and checks it, so that the map can rely on at least one zone and
 * on stages sorted from 0 without a gap. Parse collects the zones through ReadZone, and Area
 * measures the result.
 */
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"

#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/LevelNumbers.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

/// Large enough to peek out from under what covers it.
constexpr float KeyScale = 1.5f;
/// Ten boards either way, as boards stand 7.2 apart upwards.
constexpr float MostOffset = 10 * 7.2f;
/// Ten boards across and ten up.
constexpr int MostStages = 10 * 10;

ZoneMap ReadZone(const Json& entry) {
    const Asset<LevelMapSO> board = Assets::Load<LevelMapSO>(LevelMapSO::Address(entry.at("board").get<std::string>()));
    // The board's data is copied into the zone, so adding the key below leaves the loaded board
    // asset as it was.
    ZoneMap zone{*board, board->levelName, LevelNumbers::WholeNumber(entry.at("stage"), "stage", 0, MostStages - 1),
                 LevelNumbers::Point(entry.at("at"), "at", {Vec2::All(-MostOffset), Vec2::All(MostOffset)})};
    // CellOf truncates towards zero, so x = -3 would give column 0, just as x = 3 does.
    if (zone.position.x < 0 || zone.position.y < 0) {
        Fail("the zone {} lies at a negative position", zone.levelName);
    }
    zone.objects.push_back({.objectName = "ZoneKey",
                            .position = LevelNumbers::Point(entry.at("key"), "key"),
                            .scale = Vec2::All(KeyScale)});
    return zone;
}

}  // namespace

std::shared_ptr<AdventureLevelMapSO> AdventureLevelMapSO::Parse(const Json& json, const std::string& name) {
    auto level = std::make_shared<AdventureLevelMapSO>();
    level->levelName = name;
    level->borderObj = json.at("ground");
    for (const Json& zone : json.at("zones")) {
        try {
            level->zoneMaps.push_back(ReadZone(zone));
        } catch (const std::exception& error) {
            // The list grows with each success, so a failure after two good zones is reported as
            // zone 3.
            Fail("zone {}: {}", level->zoneMaps.size() + 1, error.what());
        }
    }
    // Stable, so zones of the same stage keep the order of the file.
    std::ranges::stable_sort(level->zoneMaps, {}, &ZoneMap::id);
    int lastStage = -1;
    for (const ZoneMap& zone : level->zoneMaps) {
        // Stages 0, 0, 1 pass, while 0, 2 fails because 2 is more than 0 + 1. Starting from -1
        // forces the first stage to be 0.
        if (zone.id < 0 || zone.id > lastStage + 1) {
            Fail("the stages must count up from 0 without a gap");
        }
        lastStage = zone.id;
    }
    if (lastStage < 0) {
        Fail("there is no zone");
    }
    return level;
}

Engine::Rect AdventureLevelMapSO::Area() const {
    using Tormelk::Config::BoardArea;
    // Needs at least one zone, as minmax has no result for an empty range. Boards at (0, 0) and
    // (0, 7.2) give an area 7.2 taller than one board.
    const auto [left, right] =
        std::ranges::minmax(zoneMaps | std::views::transform([](const ZoneMap& zone) { return zone.position.x; }));
    const auto [bottom, top] =
        std::ranges::minmax(zoneMaps | std::views::transform([](const ZoneMap& zone) { return zone.position.y; }));
    return {Vec2{left, bottom} + BoardArea.min, Vec2{right, top} + BoardArea.max};
}

}  // namespace Game::Level
