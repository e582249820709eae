#include "Game/Frameworks/Utilities/Settings.h"

#include "Game/Prelude.h"
#include "Platform/Host.h"

#include <nlohmann/json.hpp>

namespace {

Json ReadSettings(const std::filesystem::path& file) {
    // The parser's own message would quote the text around the fault, which may be a secret.
    const Json settings = Json::parse(Engine::ReadFile(file), nullptr, false);
    if (!settings.is_object() ||
        !std::all_of(settings.begin(), settings.end(), [](const Json& value) { return value.is_string(); })) {
        Fail("{}: must be a JSON object of texts", file.string());
    }
    return settings;
}

}  // namespace

std::string Settings::Get(const std::string& name) {
    static const Json settings = [] {
        Json merged = ReadSettings(Engine::AssetPath("settings.json"));
        if (const auto own = Platform::ThisDevice().dataFolder / "settings.json"; std::filesystem::exists(own)) {
            merged.update(ReadSettings(own));
        }
        return merged;
    }();
    if (!settings.contains(name)) {
        Fail("settings.json has no \"{}\"", name);
    }
    return settings[name];
}
