#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game::GameConfig {

/// The values that outrank the Config table: authored ones, and those that were fetched in this run or an earlier one.
class ConfigDictionary {
public:
    struct Config {
        std::string key;
        std::string value;
    };

    /// The first pair of a key counts.
    explicit ConfigDictionary(const std::vector<Config>& defaultConfigs);

    bool HasConfig(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    /// Holds for this run and, as the preference of that name, for later ones.
    void SetValue(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> configDict;
};

struct RemoteConfig {
    ConfigDictionary configs;
};

class RemoteConfigDataHandler {
public:
    static constexpr auto Path = "RemoteConfig_Production";

    /// Loads the built-in asset at the first call, and keeps it with all that is set on it.
    static RemoteConfig& GetConfig();
    /// Lets a run begin with the built-in asset alone.
    static void Forget() { configData.reset(); }

private:
    static inline std::optional<RemoteConfig> configData;
};

}  // namespace Game::GameConfig
