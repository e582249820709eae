/*
 * Stores a special object's settings as a short list of text pairs, searched from the front; `Set`
 * replaces the value of a known key, so each key set through it occurs once.
 */
#include "Game/Puzzle/Board/LevelData.h"

#include "Platform/Text.h"

namespace Game::Level {

void PropertyData::Set(const std::string& key, std::string value) {
    const auto found = std::ranges::find(Properties, key, &Property::key);
    if (found == Properties.end()) {
        Properties.push_back({key, std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

const PropertyData::Property* PropertyData::Get(std::string_view key) const {
    const auto found = std::ranges::find(Properties, key, &Property::key);
    return found == Properties.end() ? nullptr : &*found;
}

std::string PropertyData::Get(std::string_view key, std::string defaultValue) const {
    if (const Property* property = Get(key)) {
        return property->value;
    }
    return defaultValue;
}

// A missing key and a malformed number fail with different messages. The empty default is never
// used, since the key is known to exist by then.
int PropertyData::GetInt(std::string_view key) const {
    if (!Contains(key)) {
        Fail("it needs the property '{}'", key);
    }
    const std::string text = Get(key, "");
    const std::optional<int> number = ParseInt(text);
    if (!number) {
        Fail("the property '{}' must be a whole number, not '{}'", key, text);
    }
    return *number;
}

}  // namespace Game::Level
