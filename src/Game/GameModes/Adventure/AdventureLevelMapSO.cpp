#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"

#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMapSO.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

/// Large enough to peek out from under what covers it.
constexpr float KeyScale = 1.5f;

Vec2 PointOf(const Json& pair) {
    return {pair.at(0), pair.at(1)};
}

ZoneMap ReadZone(const Json& entry) {
    const Asset<LevelMapSO> board = Assets::Load<LevelMapSO>(LevelMapSO::Address(entry.at("board").get<std::string>()));
    ZoneMap zone{*board, board->levelName, entry.at("stage"), PointOf(entry.at("at"))};
    if (zone.position.x < 0 || zone.position.y < 0) {
        Fail("the zone {} lies at a negative position", zone.levelName);
    }
    zone.objects.push_back(
        {.objectName = "ZoneKey", .position = PointOf(entry.at("key")), .scale = Vec2::All(KeyScale)});
    return zone;
}

}  // namespace

std::shared_ptr<AdventureLevelMapSO> AdventureLevelMapSO::Parse(const Json& json, const std::string& name) {
    auto level = std::make_shared<AdventureLevelMapSO>();
    level->levelName = name;
    level->borderObj = json.at("ground");
    std::ranges::transform(json.at("zones"), std::back_inserter(level->zoneMaps), ReadZone);
    std::ranges::stable_sort(level->zoneMaps, {}, &ZoneMap::id);
    int lastStage = -1;
    for (const ZoneMap& zone : level->zoneMaps) {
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
    const auto [left, right] =
        std::ranges::minmax(zoneMaps | std::views::transform([](const ZoneMap& zone) { return zone.position.x; }));
    const auto [bottom, top] =
        std::ranges::minmax(zoneMaps | std::views::transform([](const ZoneMap& zone) { return zone.position.y; }));
    return {Vec2{left, bottom} + BoardArea.min, Vec2{right, top} + BoardArea.max};
}

}  // namespace Game::Level
