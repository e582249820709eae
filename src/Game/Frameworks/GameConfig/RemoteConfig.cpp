/*
 * Keeps configuration texts in a map that is searched before the stored preferences. The map
 * starts with the built-in pairs, and SetValue writes to both places.
 */
#include "Game/Frameworks/GameConfig/RemoteConfig.h"

#include "Game/Prelude.h"
#include "Platform/Host.h"

namespace Game::GameConfig {

ConfigDictionary::ConfigDictionary(const std::vector<Config>& defaultConfigs) {
    for (const Config& config : defaultConfigs) {
        configDict.emplace(config.key, config.value);
    }
}

bool ConfigDictionary::HasConfig(const std::string& key) const {
    return !key.empty() && (configDict.contains(key) || Platform::Prefs().HasKey(key));
}

std::string ConfigDictionary::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = configDict.find(key);
    return found != configDict.end() ? found->second : Platform::Prefs().GetString(key, defaultValue);
}

void ConfigDictionary::SetValue(const std::string& key, const std::string& value) {
    // The map must change too, since a built-in value there would hide the preference, as it does
    // again in a later run.
    configDict[key] = value;
    Platform::Prefs().SetString(key, value);
}

RemoteConfig& RemoteConfigDataHandler::GetConfig() {
    if (!configData) {
        // Copies the asset, so that values set later change only this copy.
        configData = *Assets::Load<RemoteConfig>(Path);
    }
    return *configData;
}

}  // namespace Game::GameConfig
