/*
 * Reads a level's JSON into the asset that the map is built from, and rejects a level that could
 * not be played out. Parse lets the shared board reader handle the common part, then adds the
 * bolts of each block, the trays and the solution. The cross-checks come last because they compare
 * all of these.
 */
#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"

#include "Game/GameModes/Colours/Colours.h"
#include "Game/Puzzle/Board/LevelFile.h"
#include "Game/Puzzle/Board/LevelNumbers.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

// Each bolt adds one to its colour and level, and each slot takes one away, so every kind has to
// end at zero. Three bolts against two slots leave 1; a slot without a bolt creates an entry that
// ends at -1. Both fail.
void CheckCounts(const ReradAroLevelMapSO& level) {
    std::map<std::pair<int, int>, int> spareBolts;
    int bolts = 0;
    for (const auto& pins : level.blockPins) {
        for (const auto& pin : pins) {
            ++spareBolts[{pin.id, pin.level}];
            ++bolts;
        }
    }
    for (const auto& tray : level.trays) {
        for (const auto& slot : tray.pins) {
            --spareBolts[{tray.id, slot.level}];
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
    // A level with neither bolts nor trays would pass the count above, so this needs its own test.
    if (level.trays.empty()) {
        Fail("there is no tray");
    }
    // Taps count from 0: with 12 bolts, 11 is the last valid one.
    for (const int tap : level.taps) {
        if (tap < 0 || tap >= bolts) {
            Fail("the solution taps bolt {}, and there are {}", tap, bolts);
        }
    }
}

std::vector<int> ReadTaps(const std::string& text) {
    std::vector<int> taps;
    // Two spaces in a row yield an empty word, which is passed over. Whether a tap names an
    // existing bolt is tested later, in CheckCounts.
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty()) {
            continue;
        }
        const std::optional<int> tap = ParseInt(word);
        if (!tap) {
            Fail("the solution is not a row of numbers");
        }
        taps.push_back(*tap);
    }
    return taps;
}

/// `[x, y, colour]`, or `[x, y, colour, level]`.
ReradAroLevelMapSO::PinBlockData ReadBlockPin(const Json& pin) {
    if (!pin.is_array() || pin.size() < 3 || pin.size() > 4) {
        Fail("pins: {} is not [x, y, colour] or [x, y, colour, level]", pin.dump());
    }
    return {LevelNumbers::Point(Json{pin[0], pin[1]}, "pins"), Colours::Read(pin[2]),
            pin.size() > 3 ? LevelNumbers::WholeNumber(pin[3], "level", 0, ReradAro_Bolt::HighestLevel) : 0};
}

}  // namespace

std::shared_ptr<ReradAroLevelMapSO> ReradAroLevelMapSO::Parse(const Json& json, const std::string& name) {
    auto level = std::make_shared<ReradAroLevelMapSO>();
    // Its solution is a row of taps, not of moves between pins.
    Json board = json;
    board.erase("solution");
    static_cast<BoardData&>(*level) = ReadBoard(board);
    level->levelName = name;
    // The board's plain pins all become reserve holes; the map recognises them by this ID.
    for (PinData& pin : level->pins) {
        pin.id = ReserveID;
    }
    for (const BlockData& block : level->blocks) {
        auto& pins = level->blockPins.emplace_back();
        try {
            // The block's id serves as its index in the file, and the message adds 1 to count from
            // one. Catching here puts the block's number into errors about a missing or malformed
            // pin list.
            std::ranges::transform(json.at("blocks").at(block.id).at("pins"), std::back_inserter(pins), ReadBlockPin);
        } catch (const std::exception& error) {
            Fail("block {}: {}", block.id + 1, error.what());
        }
    }
    for (const Json& tray : json.at("trays")) {
        auto& added = level->trays.emplace_back(TrayData{.id = Colours::Read(tray.at("colour"))});
        for (const Json& slot : tray.at("slots")) {
            added.pins.push_back({LevelNumbers::WholeNumber(slot, "slots", 0, ReradAro_Bolt::HighestLevel)});
        }
    }
    level->taps = ReadTaps(json.value("solution", ""));
    CheckCounts(*level);
    return level;
}

}  // namespace Game::Level
