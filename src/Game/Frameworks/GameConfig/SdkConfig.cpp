/*
 * Reads the identifiers for outside services from JSON into a list with one entry for each kind,
 * and writes them back in the same form. Parse puts every entry through SetID, which keeps the
 * kinds unique.
 */
#include "Game/Frameworks/GameConfig/SdkConfig.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/Utilities/Enum.h"

namespace Game::SDK {

// An absent kind gives an entry whose plain GetValue is empty and whose GetValue for a platform
// fails.
IDs::ID IDs::GetID(EIDType kind) const {
    const auto found = std::ranges::find(ids, kind, &ID::key);
    return found == ids.end() ? ID{kind, {}} : *found;
}

// A known kind is overwritten in its place, and a new one goes to the end.
void IDs::SetID(EIDType kind, std::vector<std::string> values) {
    const auto found = std::ranges::find(ids, kind, &ID::key);
    (found == ids.end() ? ids.emplace_back() : *found) = {kind, std::move(values)};
}

Config Config::Parse(const Json& document) {
    Config config;
    for (const Json& entry : ListAt(document, "ids")) {
        const std::optional<IDs::EIDType> kind = ParseEnum<IDs::EIDType>(entry.at("key").get<std::string>());
        if (!kind) {
            Fail("{} is no kind of identifier", entry.at("key").dump());
        }
        config.ids.SetID(*kind, entry.at("values"));
    }
    return config;
}

Json Config::ToJson() const {
    Json entries = Json::array();
    for (const IDs::ID& id : ids.ids) {
        entries.push_back({{"key", EnumName(id.key)}, {"values", id.values}});
    }
    return {{"ids", entries}};
}

const Config& ConfigHandler::GetConfig() {
    // Loaded at the first call and then kept, so the address must be registered by then.
    static const Asset<Config> config = Assets::Load<Config>(Path);
    return *config;
}

}  // namespace Game::SDK
