/*
 * Reads settings from one or two JSON files into a single map, where the data folder's values
 * replace those of the asset folder.
 */
#include "Platform/Settings.h"

#include "Platform/Json.h"

#include <fmt/format.h>

namespace Platform {
namespace {

void ReadInto(Settings& settings, const std::filesystem::path& file) {
    // The reader's messages never quote the text, which may hold a secret.
    const auto document = ReadJsonFile<nlohmann::json>(file);
    // Everything is checked before the first value is stored, so a refused file changes nothing.
    if (!document.is_object() ||
        !std::all_of(document.begin(), document.end(), [](const nlohmann::json& value) { return value.is_string(); })) {
        throw std::runtime_error(fmt::format("{}: must be a JSON object of texts", file.string()));
    }
    // Assignment lets a later file win: a=1, b=2 followed by b=3 gives a=1, b=3.
    for (const auto& [name, value] : document.items()) {
        settings[name] = value.get<std::string>();
    }
}

}  // namespace

Settings ReadSettings(const Device& device) {
    Settings settings;
    ReadInto(settings, device.assetFolder / "settings.json");
    if (const auto own = device.dataFolder / "settings.json"; std::filesystem::exists(own)) {
        ReadInto(settings, own);
    }
    return settings;
}

std::string ReadSetting(const Device& device, const std::string& name) {
    // Both files are read anew on each call, so edits show without a restart.
    const Settings settings = ReadSettings(device);
    const auto found = settings.find(name);
    if (found == settings.end()) {
        throw std::runtime_error(fmt::format("settings.json has no \"{}\"", name));
    }
    return found->second;
}

}  // namespace Platform
