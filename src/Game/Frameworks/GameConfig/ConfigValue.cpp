#include "Game/Frameworks/GameConfig/ConfigValue.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Platform/Text.h"

#include <set>

std::string ConfigValue::GetString() const {
    const Game::GameConfig::ConfigDictionary& remote = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    if (remote.HasConfig(key)) {
        return remote.GetString(key, defaultValue);
    }
    const ConfigEntity* row = Service::DatabaseService::ConfigTable().Get(key);
    return row ? row->value : defaultValue;
}

std::string ConfigValue::GetUsableString(const std::function<bool(std::string_view)>& usable) const {
    std::string text = GetString();
    if (usable(text)) {
        return text;
    }
    static std::set<std::pair<std::string, std::string>> passedOver;
    if (!key.empty() && passedOver.emplace(key, text).second) {
        Log::Info("The configuration \"{}\" holds \"{}\", which the game cannot use; the built-in value stands", key,
                  text);
    }
    const ConfigEntity* row = Service::DatabaseService::ConfigTable().Get(key);
    return row ? row->value : defaultValue;
}

int ConfigValue::GetUsableInt(int least) const {
    std::optional<int> number;
    Engine::Guarded([&] {
        number = ParseInt(GetUsableString([least](std::string_view text) { return ParseInt(text) >= least; }));
    });
    return number.value_or(0);
}

std::string ConfigValue::TextOrEmpty() const {
    std::string text;
    Engine::Guarded([&] { text = GetString(); });
    return text;
}

int ConfigValue::GetInt() const {
    return ParseInt(TextOrEmpty()).value_or(0);
}

std::int64_t ConfigValue::GetLong() const {
    return ParseLong(TextOrEmpty()).value_or(0);
}

float ConfigValue::GetFloat() const {
    std::string text = TextOrEmpty();
    // Commas group the digits before the point.
    const auto point = std::ranges::find(text, '.');
    text.erase(std::remove(text.begin(), point, ','), point);
    return ParseFloat(text).value_or(0);
}

bool ConfigValue::GetBool() const {
    return EqualsIgnoringCase(Trim(TextOrEmpty()), "true");
}
