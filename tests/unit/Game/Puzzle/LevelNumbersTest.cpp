/*
 * Makes sure that level files of every mode listed here refuse numbers a board cannot use, with a
 * message that names the field. Each mode has one small valid file and a function that reads it as
 * the game does. The test first reads the valid files unchanged, then swaps a single value in a
 * fresh copy and expects the reader to throw, so the fault can come from nowhere but that value.
 */
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/DailyChallenge/DailyChallengeLevelMap.h"
#include "Game/GameModes/OneLine/Figure.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "support/Stage.h"

#include <nlohmann/json.hpp>

namespace {
using LevelFiles = Stage;
using testing::HasSubstr;

/// A sound file of each mode, and how the game reads it.
const std::map<std::string, std::pair<const char*, std::function<void(const Json&)>>> Modes{
    {"main",
     {R"({"bolts": {"a": [-1, 0], "b": [1, 0]}, "blocks": [{"layer": 0, "from": "a", "to": "b", "objects": [
        {"type": "MoveBomb", "at": [0, 0], "Move": 3}, {"type": "TimeBomb", "at": [0.5, 0], "Time": 60}]}],
        "objects": [{"type": "IceBlock", "at": "a", "Durable": 1}, {"type": "BlockRope", "at": [0, 0],
        "Hooks": {"vectors": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]}}]})",
      [](const Json& json) { Game::Level::LevelMapSO::Parse(json, "Numbers"); }}},
    {"trays",
     {R"({"holes": {"r": [0, 2]}, "blocks": [{"layer": 0, "shape": "Dot", "at": [0, 0], "pins": [[0, 0, 1, 1]]}],
        "trays": [{"colour": 1, "slots": [1]}], "solution": "0"})",
      [](const Json& json) { Game::Level::ReradAroLevelMapSO::Parse(json, "Numbers"); }}},
    {"area",
     {R"({"ground": "Sunny Shore", "zones": [{"stage": 0, "at": [6, 0], "board": "Lighthouse", "key": [0, -1]}]})",
      [](const Json& json) { Game::Level::AdventureLevelMapSO::Parse(json, "Numbers"); }}},
    {"nuts",
     {R"({"empty": 1, "rows": ["01", "10"]})",
      [](const Json& json) { Game::ScrewColor::ScrewColorBoard::Parse(json); }}},
    {"daily", {R"({"rows": ["012"]})", [](const Json& json) { Game::DailyChallenge::MosaicHole::ParseAll(json); }}},
    {"oneline",
     {R"({"nodes": {"A": [0, 0], "B": [1, 0]}, "paths": "A-B*2", "solution": "A B A"})",
      [](const Json& json) { Game::OneLine::Figure::Parse(json); }}},
};

TEST_F(LevelFiles, ANumberThatNoBoardCanUseIsRefusedByItsField) {
    // One value to spoil and the refusal it must cause.
    const struct {
        // A key of `Modes`, which selects both the valid file and its reader.
        const char* mode;
        // Indices count from 0, while messages count blocks and zones from 1: "/blocks/0/pins/0/2"
        // is the third number of the first pin in "block 1".
        const char* pointer;  ///< Into the mode's sound file.
        // 1e39 is a finite double but lies beyond the largest float, about 3.4e38, and beyond any
        // int. It therefore survives the JSON parser, and the reader has to refuse it before it is
        // narrowed. Strings stand where a number is expected or where digits are read one by one.
        Json value;
        // A part of the message, with the field and mostly the value as the reader saw it. In
        // "0a2" the letter is taken as a digit: 'a' - '0' is 97 - 48, hence colour 49.
        const char* refusal;
    } cases[] = {
        {"main", "/blocks/0/scale", 1e39, "block 1: scale: 1e+39"},
        {"main", "/blocks/0/scale", {1, 1e-7}, "scale: 1e-07 is thinner"},
        {"main", "/blocks/0/layer", 100, "layer: 100 is not"},
        {"main", "/blocks/0/layer", 1.5, "layer: 1.5 is not a whole number"},
        {"main", "/blocks/0/to", {1e39, 0}, "to: [1e+39,0] lies outside"},
        {"main", "/blocks/0/objects/0/turn", 1e39, "MoveBomb: turn: 1e+39"},
        {"main", "/bolts/a", {0, -1e39}, "pin 'a': bolts: [0,-1e+39]"},
        {"main", "/blocks/0/objects/0/Move", 0, "Move: 0"},
        {"main", "/blocks/0/objects/1/Time", "1e39", "Time: \"1e39\""},
        {"main", "/blocks/0/objects/1/scale", 0, "TimeBomb: scale"},
        {"main", "/objects/0/Durable", 1e39, "Durable: 1e+39"},
        {"main", "/objects/1/Hooks/vectors/1/y", 1e39, "Hooks: [1,1e+39]"},
        {"main", "/objects/1/at", {0, 1e39}, "BlockRope: at"},
        {"trays", "/blocks/0/pins/0/0", 1e39, "block 1: pins: [1e+39,0]"},
        {"trays", "/blocks/0/pins/0/2", 1e39, "colour: 1e+39"},
        {"trays", "/blocks/0/pins/0/3", 1e39, "level: 1e+39"},
        {"trays", "/trays/0/colour", -1, "colour: -1"},
        {"trays", "/trays/0/slots/0", 1e39, "slots: 1e+39"},
        {"trays", "/solution", "1e39", "solution"},
        {"area", "/zones/0/at", {1e39, 0}, "zone 1: at: [1e+39,0]"},
        {"area", "/zones/0/key", {0, 1e39}, "key: [0,1e+39]"},
        {"area", "/zones/0/stage", 1e39, "stage: 1e+39"},
        {"nuts", "/empty", 1e39, "empty: 1e+39"},
        {"nuts", "/rows/0", "09", "colour: 9"},
        {"daily", "/rows/0", "0a2", "colour: 49"},
        {"oneline", "/nodes/B", {1e39, 0}, "B: [1e+39,0]"},
        {"oneline", "/paths", "A-B*12", "travelled more than 9 times"},
    };
    // Without this, a fault in a valid file itself could pass for the refusal of a swapped value.
    for (const auto& [name, read] : Modes) {
        EXPECT_NO_THROW(read.second(Json::parse(read.first))) << name;
    }
    for (const auto& [mode, pointer, value, refusal] : cases) {
        // Parsed anew for each case, so that one spoiled value never carries over to the next.
        Json file = Json::parse(Modes.at(mode).first);
        // Replaces the value at the pointer, or adds it where the valid file leaves the field out,
        // as with "scale" and "turn".
        file[Json::json_pointer(pointer)] = value;
        // Matching the text, and not just the exception, proves that the intended check refused
        // the file. On failure the whole spoiled file is printed.
        EXPECT_THAT([&] { Modes.at(mode).second(file); }, testing::ThrowsMessage<std::exception>(HasSubstr(refusal)))
            << file.dump();
    }
}

}  // namespace
