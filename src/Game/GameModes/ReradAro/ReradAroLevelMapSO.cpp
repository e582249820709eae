#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"

#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/LevelFile.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

void CheckCounts(const ReradAroLevelMapSO& level) {
    std::map<std::pair<int, int>, int> spareBolts;
    for (const auto& pin : level.blockPins) {
        ++spareBolts[{pin.id, pin.level}];
    }
    for (const auto& tray : level.trays) {
        for (const int slot : tray.levels) {
            --spareBolts[{tray.id, slot}];
        }
    }
    for (const auto& [kind, spare] : spareBolts) {
        const auto [colour, boltLevel] = kind;
        if (boltLevel < 0 || boltLevel > ReradAro_Bolt::HighestLevel) {
            Fail("a level lies between 0 and {}", ReradAro_Bolt::HighestLevel);
        }
        if (spare != 0) {
            Fail("colour {}, level {} has not as many slots as bolts", colour, boltLevel);
        }
    }
    if (level.trays.empty()) {
        Fail("there is no tray");
    }
}

}  // namespace

std::shared_ptr<ReradAroLevelMapSO> ReradAroLevelMapSO::Parse(const Json& json, const std::string& name) {
    auto level = std::make_shared<ReradAroLevelMapSO>();
    static_cast<BoardData&>(*level) = ReadBoard(json);
    level->levelName = name;
    for (PinData& pin : level->pins) {
        pin.id = ReserveID;
    }
    for (const BlockData& block : level->blocks) {
        for (const Json& pin : json.at("blocks").at(block.id).at("pins")) {
            level->blockPins.push_back(
                {block.id, {pin.at(0), pin.at(1)}, Colours::Read(pin.at(2)), pin.size() > 3 ? pin[3].get<int>() : 0});
        }
    }
    for (const Json& tray : json.at("trays")) {
        level->trays.push_back({Colours::Read(tray.at("colour")), tray.at("slots")});
    }
    CheckCounts(*level);
    return level;
}

}  // namespace Game::Level
