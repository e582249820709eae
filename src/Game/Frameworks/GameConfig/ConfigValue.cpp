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

namespace {

std::optional<int> InRange(std::string_view text, int least, int most) {
    const std::optional<int> number = ParseInt(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

}  // namespace

int ConfigValue::GetUsableInt(int least, int most) const {
    std::optional<int> number;
    Engine::Guarded([&] {
        number = InRange(GetUsableString([=](std::string_view text) { return InRange(text, least, most).has_value(); }),
                         least, most);
    });
    return number.value_or(least);
}

std::vector<int> ConfigValue::GetUsableInts(char separator, int least, int most) const {
    std::vector<int> numbers;
    const auto read = [&](std::string_view text) {
        numbers.clear();
        for (const std::string& piece : Split(text, separator)) {
            const std::optional<int> number = InRange(piece, least, most);
            if (!number) {
                numbers.clear();
                return false;
            }
            numbers.push_back(*number);
        }
        return true;
    };
    Engine::Guarded([&] { read(GetUsableString(read)); });
    return numbers;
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
