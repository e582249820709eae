#include "Game/Puzzle/Board/LevelFile.h"

#include "Game/Frameworks/Utilities/Text.h"
#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Board/Config.h"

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

template <class Read>
void Within(const std::string& place, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

Vec2 PairOf(const Json& json) {
    if (!json.is_array() || json.size() != 2) {
        Fail("{} is not a pair of numbers", json.dump());
    }
    return {json[0].get<float>(), json[1].get<float>()};
}

Vec2 ScaleOf(const Json& entry) {
    const Json scale = entry.value("scale", Json(1));
    const Vec2 factors = scale.is_number() ? Vec2::All(scale.get<float>()) : PairOf(scale);
    if (factors.x == 0 || factors.y == 0) {
        Fail("a scale cannot be 0");
    }
    return factors;
}

void RequireTemplate(const std::string& address) {
    if (!Assets::Holds<Engine::Prefab>(address)) {
        Fail("there is no template '{}'", address);
    }
}

class BoardReader {
public:
    BoardData Read(const Json& json) {
        for (const auto& [kind, pins] : json.items()) {
            if (PinKinds.contains(kind)) {
                ReadPins(PinKinds.at(kind), pins);
            }
        }
        for (const Json& entry : json.at("blocks")) {
            Within(fmt::format("block {}", board.blocks.size() + 1), [&] { board.blocks.push_back(ReadBlock(entry)); });
        }
        for (const Json& entry : json.value("objects", Json::array())) {
            const ObjectData object = ReadObject(entry);
            (entry["at"].is_string() ? PinNamed(entry["at"].get<std::string>()).objects : board.objects)
                .push_back(object);
        }
        Within("solution", [&] { ReadSolution(json.value("solution", "")); });
        return std::move(board);
    }

private:
    void ReadPins(PinData pin, const Json& pins) {
        for (const auto& [name, point] : pins.items()) {
            if (std::ranges::count(board.pins, name, &PinData::name) > 0) {
                Fail("two pins are called '{}'", name);
            }
            pin.id = static_cast<int>(board.pins.size());
            pin.name = name;
            Within(fmt::format("pin '{}'", name), [&] { pin.position = PairOf(point); });
            board.pins.push_back(pin);
        }
    }

    PinData& PinNamed(std::string_view name) {
        const auto found = std::ranges::find(board.pins, name, &PinData::name);
        if (found == board.pins.end()) {
            Fail("there is no pin '{}'", name);
        }
        return *found;
    }

    Vec2 PointOf(const Json& json) {
        return json.is_string() ? PinNamed(json.get<std::string>()).position : PairOf(json);
    }

    BlockData ReadBlock(const Json& entry) {
        BlockData block{.id = static_cast<int>(board.blocks.size()),
                        .scale = ScaleOf(entry),
                        .objectName = entry.value("name", ""),
                        .order = entry.at("layer"),
                        .blockName = entry.value("shape", "Bar")};
        if (block.order < 0 || block.order > BoardOrder::MaxDepth) {
            Fail("a layer lies between 0 and {}", BoardOrder::MaxDepth);
        }
        if (entry.contains("from")) {
            const Vec2 from = PointOf(entry["from"]), to = PointOf(entry.at("to"));
            block.blockName = BlockShape::NameAtLength(block.blockName, Distance(from, to) / std::abs(block.scale.x));
            block.position = Lerp(from, to, 0.5f);
            // Pictures are lit from above, so none starts upside down.
            block.rotation = (to.x < from.x ? from - to : to - from).Degrees();
        } else {
            block.position = PointOf(entry.at("at"));
            block.rotation = entry.value("turn", 0.0f);
        }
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
            object.position = PointOf(entry.at("at"));
            object.rotation = entry.value("turn", 0.0f);
            object.scale = ScaleOf(entry);
        });
        for (const auto& [key, value] : entry.items()) {
            if (key[0] >= 'A' && key[0] <= 'Z') {
                object.properties.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        return object;
    }

    void ReadSolution(const std::string& text) {
        for (const std::string& move : Split(text, ' ')) {
            if (move.empty()) {
                continue;
            }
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
