#include "Game/Frameworks/GameConfig/GlobalProperty.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/LevelEntity.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Frameworks/Utilities/Text.h"
#include "Game/Prelude.h"
#include "Platform/Host.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using UI::ETheme;

constexpr auto LoseOfferLevelKey = "LoseOfferLevel";

std::optional<GlobalProperty::SegmentLevelPackConfig> segmentLevelPack;

/// By name or number; `NotSet` when the text is neither.
ETheme ParseTheme(std::string_view text, bool ignoreCase) {
    text = Trim(text);
    for (const ETheme theme : EnumValues<ETheme>()) {
        const bool isNamed = ignoreCase ? EqualsIgnoringCase(text, EnumName(theme)) : text == EnumName(theme);
        if (isNamed || ParseInt(text) == static_cast<int>(theme)) {
            return theme;
        }
    }
    return ETheme::NotSet;
}

GlobalProperty::SegmentLevelPackConfig ParseSegments(const Json& document) {
    GlobalProperty::SegmentLevelPackConfig config;
    for (const Json& segment : document.value("segmentLevels", Json::array())) {
        config.segmentLevels.push_back(
            {segment.value("from", 0), segment.value("to", 0), segment.value("levelPack", "")});
    }
    return config;
}

EventEndDateData ParseEndDates(const Json& document) {
    EventEndDateData dates;
    const Json ticksByTheme = document.value("endDate", Json::object());
    for (const auto& [name, ticks] : ticksByTheme.items()) {
        dates.endDate[ParseTheme(name, true)] = ticks;
    }
    return dates;
}

/// The JSON document under a configuration key, parsed once into `cache`.
template <class T>
T CachedDocument(std::optional<T>& cache, const std::string& key, T (*parse)(const Json&)) {
    if (!cache) {
        const std::string text = ConfigValue(key).GetString();
        try {
            cache = Trim(text).empty() ? T{} : parse(Json::parse(text));
        } catch (const Json::exception& failure) {
            Log::Info("The configuration \"{}\" is malformed: {}", key, failure.what());
        }
    }
    return cache.value_or(T{});
}

}  // namespace

DateTime EventEndDateData::Get(ETheme theme) const {
    return endDate.contains(theme) ? DateTime(endDate.at(theme)) : TimeManager::Now();
}

std::string GlobalProperty::SegmentLevelPackConfig::GetPack(int level) const {
    for (const SegmentLevel& segment : segmentLevels) {
        if (segment.from <= level && level <= segment.to) {
            return segment.levelPack;
        }
    }
    return LevelEntity::BasePack;
}

ETheme GlobalProperty::Theme() {
    static ETheme theme = ETheme::NotSet;
    if (theme == ETheme::NotSet) {
        theme = ParseTheme(ConfigValue("GameTheme", "Default").GetString(), true);
    }
    return theme == ETheme::NotSet ? ETheme::Default : theme;
}

const std::vector<std::string>& GlobalProperty::LevelPackID() {
    static const std::vector<std::string> names = Split(ConfigValue("LevelPackID").GetString(), ';');
    return names;
}

EventEndDateData GlobalProperty::EventEndDate() {
    static std::optional<EventEndDateData> dates;
    return CachedDocument(dates, "EventTimeEnd", ParseEndDates);
}

const std::vector<ETheme>& GlobalProperty::EventOfferPacks() {
    static const std::vector<ETheme> packs = [] {
        std::vector<ETheme> themes;
        for (const std::string& name : Split(ConfigValue("EventOfferPack").GetString(), ';')) {
            themes.push_back(ParseTheme(name, false));
        }
        return themes;
    }();
    return packs;
}

std::string GlobalProperty::LevelPack(int level) {
    return CachedDocument(segmentLevelPack, "LevelPack", ParseSegments).GetPack(level);
}

void GlobalProperty::ClearLevelPackConfig() {
    segmentLevelPack.reset();
}

int GlobalProperty::LoseOfferLevel() {
    static int level = -1;
    if (level < 0) {
        level = Platform::Prefs().GetInt(LoseOfferLevelKey, -1);
    }
    return level;
}

void GlobalProperty::SetLoseOfferLevel(int level) {
    Platform::Prefs().SetInt(LoseOfferLevelKey, level);
}

int GlobalProperty::CurrentMainLevel() {
    return PlayerSave().playData.GetData(MainMode).level + 1;
}

}  // namespace Game
