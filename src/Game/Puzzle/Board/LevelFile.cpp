/*
 * Turns the JSON of a board into a `BoardData` and refuses what could not be built or played.
 * `BoardReader` takes the pins first, because blocks, objects and the solution may refer to them
 * by name, then the blocks, the loose objects and the solution. Numbers go through `LevelNumbers`,
 * and template names are checked against the assets. `Within` puts the place in front of an error
 * on its way out.
 */
#include "Game/Puzzle/Board/LevelFile.h"

#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelNumbers.h"
#include "Platform/Json.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

/// A file lists its pins by kind.
const std::map<std::string, PinData, std::less<>> PinKinds{
    {"holes", {.boardOnly = true}},
    {"locked", {.isLocked = true, .boardOnly = true}},
    {"bolts", {.isBolt = true, .overrideBolt = true}},
    {"drilled", {}},
};

// Calls nest, and each adds its own place in front: a bad number in an object on the third block
// reads "block 3: ", then the object's type, then the fault.
template <class Read>
void Within(const std::string& place, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

/// The settings that are counts, and what a board can use of each.
const std::map<std::string, std::pair<int, int>, std::less<>> CountSettings{
    {"Move", {1, 999}},    // moves before a bomb goes off
    {"Time", {1, 3600}},   // seconds before a bomb goes off
    {"Durable", {1, 99}},  // blocks that must fall before ice breaks
};

/// Reads the numbers in a special object's setting, which the object itself takes apart when it is built.
void CheckSetting(const std::string& key, const Json& value) {
    if (const auto count = CountSettings.find(key); count != CountSettings.end()) {
        // A count may be written as a number or as text: "12" is checked as 12. Text that does not
        // parse is passed on as it is, and `WholeNumber` refuses it for not being a number.
        const std::optional<int> written = value.is_string() ? ParseInt(value.get<std::string>()) : std::nullopt;
        LevelNumbers::WholeNumber(written ? Json(*written) : value, key, count->second.first, count->second.second);
    } else if (key == "Hooks") {
        // Hooks may likewise be JSON or text that contains JSON. Only the points are checked here;
        // the result is thrown away.
        const Json hooks = value.is_string() ? Platform::ReadJson<Json>(value.get<std::string>(), key) : value;
        for (const Json& hook : hooks.value("vectors", Json::array())) {
            LevelNumbers::Point(Json{hook.at("x"), hook.at("y")}, key);
        }
    }
}

void RequireTemplate(const std::string& address) {
    if (!Assets::Holds<Engine::Prefab>(address)) {
        Fail("there is no template '{}'", address);
    }
}

class BoardReader {
public:
    BoardData Read(const Json& json) {
        // Keys that name no pin kind are passed over, as they belong to other readers or to the
        // steps below.
        for (const auto& [kind, pins] : json.items()) {
            if (PinKinds.contains(kind)) {
                ReadPins(kind, PinKinds.at(kind), pins);
            }
        }
        for (const Json& entry : json.at("blocks")) {
            // Messages count blocks from 1, while the ids in `ReadBlock` count from 0: "block 1"
            // has the id 0.
            Within(fmt::format("block {}", board.blocks.size() + 1), [&] { board.blocks.push_back(ReadBlock(entry)); });
        }
        for (const Json& entry : json.value("objects", Json::array())) {
            // `ReadObject` has to run before `entry["at"]` is looked up: it fails when "at" is
            // absent, and indexing a const JSON object with an absent key is undefined. An object
            // placed at a pin's name goes to that pin, any other to the board.
            const ObjectData object = ReadObject(entry);
            (entry["at"].is_string() ? PinNamed(entry["at"].get<std::string>()).objects : board.objects)
                .push_back(object);
        }
        Within("solution", [&] { ReadSolution(json.value("solution", "")); });
        if (board.blocks.empty()) {
            Fail("there is no block, so the board could never be cleared");
        }
        // Moves the board out, so a reader serves for one `Read`.
        return std::move(board);
    }

private:
    // `pin` is a copy of the kind's flags, filled in anew for each entry. Ids run on across the
    // kinds and equal the index in `board.pins`: after three pins of one kind, the next kind
    // starts at 3. Names must be unique across kinds too, since `PinNamed` searches them all.
    void ReadPins(std::string_view kind, PinData pin, const Json& pins) {
        for (const auto& [name, point] : pins.items()) {
            if (std::ranges::count(board.pins, name, &PinData::name) > 0) {
                Fail("two pins are called '{}'", name);
            }
            pin.id = static_cast<int>(board.pins.size());
            pin.name = name;
            Within(fmt::format("pin '{}'", name), [&] { pin.position = LevelNumbers::Point(point, kind); });
            board.pins.push_back(pin);
        }
    }

    // The reference points into `board.pins` and lasts only until a pin is added, so use it after
    // all pins are read.
    PinData& PinNamed(std::string_view name) {
        const auto found = std::ranges::find(board.pins, name, &PinData::name);
        if (found == board.pins.end()) {
            Fail("there is no pin '{}'", name);
        }
        return *found;
    }

    Vec2 PointOf(const Json& entry, std::string_view field) {
        const Json& json = entry.at(field);
        return json.is_string() ? PinNamed(json.get<std::string>()).position : LevelNumbers::Point(json, field);
    }

    static float TurnOf(const Json& entry) {
        return LevelNumbers::Number(entry.value("turn", Json(0)), "turn", -LevelNumbers::MostDegrees,
                                    LevelNumbers::MostDegrees);
    }

    static Vec2 ScaleOf(const Json& entry) { return LevelNumbers::Scale(entry.value("scale", Json(1)), "scale"); }

    BlockData ReadBlock(const Json& entry) {
        BlockData block{.id = static_cast<int>(board.blocks.size()),
                        .scale = ScaleOf(entry),
                        .objectName = entry.value("name", ""),
                        .order = LevelNumbers::WholeNumber(entry.at("layer"), "layer", 0, BoardOrder::MaxDepth),
                        .blockName = entry.value("shape", "Bar")};
        // A block is placed either by its two ends or by its centre and turn. From (0, 0) to (2,
        // 0) at scale 1 it gets the shape for length 2, the centre (1, 0) and no rotation; "turn"
        // is not read in this case.
        if (entry.contains("from")) {
            const Vec2 from = PointOf(entry, "from"), to = PointOf(entry, "to");
            // The template is stretched by the scale later, so the length is divided by it: a
            // distance of 3 at scale 1.5 asks for length 2. `abs` allows for mirrored blocks, and
            // `Scale` has already refused anything near zero.
            block.blockName = BlockShape::NameAtLength(block.blockName, Distance(from, to) / std::abs(block.scale.x));
            block.position = Lerp(from, to, 0.5f);
            // Pictures are lit from above, so none starts upside down.
            block.rotation = (to.x < from.x ? from - to : to - from).Degrees();
        } else {
            block.position = PointOf(entry, "at");
            block.rotation = TurnOf(entry);
        }
        // Checked after the length has been worked into the name, as that is the template to be
        // built.
        RequireTemplate(BlockData::AddressOf(block.blockName));
        for (const Json& object : entry.value("objects", Json::array())) {
            block.objects.push_back(ReadObject(object));
        }
        return block;
    }

    ObjectData ReadObject(const Json& entry) {
        ObjectData object{.objectName = entry.at("type")};
        Within(object.objectName, [&] {
            RequireTemplate(object.Address());
            object.position = PointOf(entry, "at");
            object.rotation = TurnOf(entry);
            object.scale = ScaleOf(entry);
            for (const auto& [key, value] : entry.items()) {
                // A capital first letter marks a setting for the object itself; lower-case keys
                // such as "at" and "turn" belong to the reader.
                if (key[0] >= 'A' && key[0] <= 'Z') {
                    CheckSetting(key, value);
                    // Text is stored without its quotes and the rest as JSON, so both 12 and "12"
                    // end up as the text that `GetInt` can parse.
                    object.properties.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
                }
            }
        });
        return object;
    }

    void ReadSolution(const std::string& text) {
        for (const std::string& move : Split(text, ' ')) {
            // Repeated spaces leave empty parts, and an empty solution leaves no moves.
            if (move.empty()) {
                continue;
            }
            // "a>b" gives two ends and a move between the ids of pins a and b; "a" or "a>b>c" is
            // refused.
            const std::vector<std::string> ends = Split(move, '>');
            if (ends.size() != 2) {
                Fail("'{}' is not of the form FROM>TO", move);
            }
            board.solution.push_back({PinNamed(ends[0]).id, PinNamed(ends[1]).id});
        }
    }

    BoardData board;
};

}  // namespace

BoardData ReadBoard(const Json& json) {
    return BoardReader().Read(json);
}

}  // namespace Game::Level
