/*
 * Reads a mode's settings from JSON and gives the address they are loaded from. `Parse` rejects a
 * missing required field, a malformed colour or an empty list of block materials, so such an asset
 * fails on loading and not during play.
 */
#include "Game/Puzzle/Flow/GameModeData.h"

#include <nlohmann/json.hpp>

#include "Game/Frameworks/GameConfig/DataAsset.h"

namespace Game {
namespace {

Color ReadColor(const Json& field) {
    const auto text = field.get<std::string>();
    // Checked first because `stoul` skips leading spaces, takes a sign and stops quietly at the
    // first wrong character. "FF8000" passes and becomes 16744448.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        Fail("'{}' is no colour of six hexadecimal digits", text);
    }
    return Color::Hex(std::stoul(text, nullptr, 16));
}

/// The field names a configuration key. A mode without packs leaves it out.
ConfigValue ReadConfigKey(const Json& json, const char* field) {
    return ConfigValue(json.value(field, ""));
}

}  // namespace

std::string GameModeData::Address(EGameMode mode) {
    // Built from the enumerator's name, so `Normal` gives "GameMode/GameModeData_Normal.asset" and
    // renaming a mode moves its asset.
    return fmt::format("GameMode/GameModeData_{}.asset", EnumName(mode));
}

std::shared_ptr<GameModeData> GameModeData::Parse(const Json& json) {
    auto data = std::make_shared<GameModeData>();
    data->gameMode = EnumAt<EGameMode>(json.at("gameMode"));
    data->modeIcon = json.at("modeIcon").get<std::string>();
    data->title = json.at("title");
    data->gameController = json.at("gameController");
    for (const Json& tone : json.at("blockMaterials")) {
        data->blockMaterials.push_back(EnumAt<Look::Tone>(tone));
    }
    if (data->blockMaterials.empty()) {
        Fail("blockMaterials is empty");
    }
    // Optional: without the field the list stays empty, whereas `at` throws for the required ones.
    for (const Json& color : json.value("colors", Json::array())) {
        data->colors.push_back(ReadColor(color));
    }
    data->color = ReadColor(json.at("color"));
    data->UnlockLevels = ReadConfigKey(json, "UnlockLevels");
    data->Rewards = ReadConfigKey(json, "Rewards");
    data->LevelPerTier = ReadConfigKey(json, "LevelPerTier");
    return data;
}

}  // namespace Game
