/*
 * Turns the JSON of the built-in assets, and of a document fetched later, into typed settings, and
 * answers the lookups on them. Register clears what an earlier run cached, then ties each asset
 * address to its file and parser. GetConfig fills one shared pointer on first use; Replace waits
 * for that, swaps in the newly parsed document and raises onUpdate. The parsers fail by throwing,
 * which Replace catches so that the current settings stay.
 */
#include "Game/Frameworks/GameConfig/GameConfig.h"

#include "Engine/Core/Random.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Json.h"

namespace Game::GameConfig {
namespace {

// A key may be an enumerator's number or its name, so 1 and "COOLDOWN" give the same property.
// Only names are checked; a number is cast as it stands.
EAdConfigProperty ParseProperty(const Json& key) {
    if (key.is_number_integer()) {
        return static_cast<EAdConfigProperty>(key.get<int>());
    }
    const std::optional<EAdConfigProperty> property = ParseEnum<EAdConfigProperty>(key.get<std::string>());
    if (!property) {
        Fail("{} is no advertising property", key.dump());
    }
    return *property;
}

AdConfig ParseAdConfig(const Json& object) {
    AdConfig ads;
    // The entries keep the document's order, and GetCoolDown depends on that order being ascending
    // by level.
    for (const Json& entry : ListAt(object, "coolDownConfigs")) {
        ads.coolDownConfigs.push_back({entry.value("level", 0), entry.value("cooldown", 0)});
    }
    for (const Json& entry : ListAt(object, "configs")) {
        ads.configs.push_back({ParseProperty(entry.at("key")), entry.value("value", 0)});
    }
    return ads;
}

GameConfig ParseGameConfig(const Json& object) {
    GameConfig game;
    // The field's current value serves as the default, so an absent member keeps the struct's
    // initial value, such as 5 for adNoticeCount.
    const auto read = [&](const char* member, int& field) { field = object.value(member, field); };
    read("adNoticeCount", game.adNoticeCount);
    read("adNoticeStartLevel", game.adNoticeStartLevel);
    read("rewardButtonEndGameAvailableAfterLevel", game.rewardButtonEndGameAvailableAfterLevel);
    read("vibrationPreset", game.vibrationPreset);
    read("removeAdInGameLevelStart", game.removeAdInGameLevelStart);
    for (const Json& entry : ListAt(object.at("rateConfig"), "configs")) {
        game.rateConfig.configs.push_back({entry.value("level", 0), entry.value("chance", 0.0f)});
    }
    return game;
}

RemoteConfig ParseRemoteConfig(const Json& document) {
    std::vector<ConfigDictionary::Config> pairs;
    for (const Json& pair : ListAt(document, "defaultConfigs")) {
        pairs.push_back({pair.at("key"), pair.at("value")});
    }
    return {ConfigDictionary(pairs)};
}

}  // namespace

int AdConfig::GetProperty(EAdConfigProperty property) const {
    const auto found = std::ranges::find(configs, property, &AdProperty::key);
    return found == configs.end() ? 0 : found->value;
}

// With the entries (10, 60) and (20, 40), level 10 gives 60, level 11 gives 40, and level 25, past
// the end, also gives 40.
int AdConfig::GetCoolDown(int level) const {
    for (const AdCoolDownConfig& entry : coolDownConfigs) {
        if (entry.level >= level) {
            return entry.cooldown;
        }
    }
    return coolDownConfigs.empty() ? 0 : coolDownConfigs.back().cooldown;
}

// Only a level that is listed exactly can pass, and a random number is drawn only for such a
// level.
bool RateConfig::Check(int level) const {
    const auto found = std::ranges::find(configs, level, &RateLevel::level);
    return found != configs.end() && Engine::Random().Value() <= found->chance;
}

Config Config::Parse(const Json& document) {
    return {ParseAdConfig(document.at("adConfig")), ParseGameConfig(document.at("gameConfig"))};
}

Task<Asset<Config>> GameConfigDataHandler::GetConfig() {
    if (!configData) {
        const Asset<Config> builtIn = co_await Assets::LoadAsync<Config>(Path);
        // A remote document may have arrived meanwhile.
        configData = configData ? configData : builtIn;
    }
    co_return configData;
}

Task<> GameConfigDataHandler::Replace(std::string document) {
    // Loading the built-in configuration first means that a refused document always leaves one to
    // go on with. It stands outside the try block, so a failure to load it is not logged as a bad
    // document.
    co_await GetConfig();
    // The game goes on with the configuration it has, so a refusal is logged rather than an error.
    try {
        // The pointer is assigned only after the whole document has parsed, so a throw halfway
        // leaves the earlier configuration untouched.
        configData = std::make_shared<Config>(
            Config::Parse(Platform::ReadJson<Json>(document, "The remote configuration \"Config\"")));
    } catch (const Platform::JsonError& refusal) {
        Log::Info("{}, which the game cannot use; the built-in value stands", refusal.what());
        co_return;
    } catch (const std::exception& failure) {
        Log::Info("The remote configuration \"Config\" does not read ({}), so the game cannot use it; the built-in "
                  "value stands",
                  failure.what());
        co_return;
    }
    onUpdate(configData);
}

void Register() {
    // The caches go first, or a new run would still see values fetched, parsed or fixed in the one
    // before.
    RemoteConfigDataHandler::Forget();
    GameConfigDataHandler::Forget();
    GlobalProperty::Forget();
    ConfigValue::ForgetRanges();
    RegisterDataAsset(GameConfigDataHandler::Path, "config/game-config.json", Config::Parse);
    RegisterDataAsset(RemoteConfigDataHandler::Path, "config/remote-config.json", ParseRemoteConfig);
    RegisterDataAsset(SDK::ConfigHandler::Path, "config/service-ids.json", SDK::Config::Parse);
}

}  // namespace Game::GameConfig
