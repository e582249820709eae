/*
 * Reads the game-wide settings through ConfigValue and keeps the costlier ones, parsed, in the
 * variables of the unnamed namespace. Theme, the two lists and the lose-offer level each have a
 * marker for "not yet read", while the two JSON documents go through CachedDocument. Each getter
 * fills its cache when first asked, and Forget empties them all together with the public notes.
 * The lose-offer level comes from the stored preferences instead, and the main level from the
 * player's save.
 */
#include "Game/Frameworks/GameConfig/GlobalProperty.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/LevelEntity.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Prelude.h"
#include "Platform/Host.h"
#include "Platform/Json.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using UI::ETheme;

constexpr auto LoseOfferLevelKey = "LoseOfferLevel";

/// A JSON document under a configuration key, parsed once for each text that the key holds.
template <class T>
struct CachedDocument {
    // Once this is set, Get no longer looks at the key, so a value fetched later shows only after
    // the cache has been assigned anew.
    std::optional<T> parsed;
    /// The last text that did not parse. It is logged and parsed once, and reads as no document.
    std::optional<std::string> rejected;

    T Get(const std::string& key, T (*parse)(const Json&)) {
        if (parsed) {
            return *parsed;
        }
        const std::string text = ConfigValue(key).GetString();
        // An empty optional equals no string, so the first text always reaches the parser. After a
        // text has failed, only a different one is tried.
        if (text == rejected) {
            return T{};
        }
        try {
            // A blank text counts as parsed and is kept as an empty document. A throw leaves
            // `parsed` unset, so that value_or below returns an empty one.
            parsed = Trim(text).empty() ? T{} : parse(Platform::ReadJson<Json>(text, fmt::format("\"{}\"", key)));
        } catch (const Platform::JsonError& failure) {
            Log::Info("The configuration {}", failure.what());
            rejected = text;
        } catch (const Json::exception& failure) {
            Log::Info("The configuration \"{}\" is malformed: {}", key, failure.what());
            rejected = text;
        }
        return parsed.value_or(T{});
    }
};

CachedDocument<GlobalProperty::SegmentLevelPackConfig> segmentLevelPack;
CachedDocument<EventEndDateData> eventEndDates;
ETheme theme = ETheme::NotSet;
std::optional<std::vector<std::string>> levelPackIds;
std::optional<std::vector<ETheme>> eventOfferPacks;
int loseOfferLevel = -1;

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

// A document without "segmentLevels" gives no segments, and then every level falls to the base
// pack.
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
    // This needs a variable of its own: items() only refers to its object, and a temporary could
    // be gone before the loop runs.
    const Json ticksByTheme = document.value("endDate", Json::object());
    for (const auto& [name, ticks] : ticksByTheme.items()) {
        // Names that match no theme all share the entry for NotSet, where the one visited last
        // stays.
        dates.endDate[ParseTheme(name, true)] = ticks;
    }
    return dates;
}

}  // namespace

DateTime EventEndDateData::Get(ETheme theme) const {
    return endDate.contains(theme) ? DateTime(endDate.at(theme)) : TimeManager::Now();
}

// The order of the segments decides where they overlap: with 1 to 50 as A and 40 to 80 as B, level
// 45 gives A, level 60 gives B and level 81 the base pack.
std::string GlobalProperty::SegmentLevelPackConfig::GetPack(int level) const {
    for (const SegmentLevel& segment : segmentLevels) {
        if (segment.from <= level && level <= segment.to) {
            return segment.levelPack;
        }
    }
    return LevelEntity::BasePack;
}

// A text that names no theme leaves the cache at NotSet, so callers get Default and the next call
// reads the text again.
ETheme GlobalProperty::Theme() {
    if (theme == ETheme::NotSet) {
        theme = ParseTheme(ConfigValue("GameTheme", "Default").GetString(), true);
    }
    return theme == ETheme::NotSet ? ETheme::Default : theme;
}

// The reference stays good until Forget resets the list, so callers should not hold it from one
// run to the next.
const std::vector<std::string>& GlobalProperty::LevelPackID() {
    if (!levelPackIds) {
        // The first name is that of the column Map, the only one that every level fills: a list that does not begin
        // with the base pack would leave every level without rooms.
        const auto namesBaseFirst = [](std::string_view text) {
            return Split(text, ';').front() == LevelEntity::BasePack;
        };
        levelPackIds = Split(ConfigValue("LevelPackID").GetUsableString(namesBaseFirst), ';');
    }
    return *levelPackIds;
}

EventEndDateData GlobalProperty::EventEndDate() {
    return eventEndDates.Get("EventTimeEnd", ParseEndDates);
}

const std::vector<ETheme>& GlobalProperty::EventOfferPacks() {
    if (!eventOfferPacks) {
        eventOfferPacks.emplace();
        for (const std::string& name : Split(ConfigValue("EventOfferPack").GetString(), ';')) {
            // Case matters here, unlike in Theme. An unknown name still adds an entry, NotSet, so
            // the positions match those in the text.
            eventOfferPacks->push_back(ParseTheme(name, false));
        }
    }
    return *eventOfferPacks;
}

std::string GlobalProperty::LevelPack(int level) {
    return segmentLevelPack.Get("LevelPack", ParseSegments).GetPack(level);
}

// Drops the rejected text too, so the next LevelPack call reads and parses the key afresh.
void GlobalProperty::ClearLevelPackConfig() {
    segmentLevelPack = {};
}

// Any negative value counts as unread. If 7 is cached and 12 is then stored, this still gives 7
// until Forget; if nothing was stored before, the cache holds -1 and 12 shows at the next call.
int GlobalProperty::LoseOfferLevel() {
    if (loseOfferLevel < 0) {
        loseOfferLevel = Platform::Prefs().GetInt(LoseOfferLevelKey, -1);
    }
    return loseOfferLevel;
}

// Only memory is cleared; the stored preference for the lose-offer level remains for the next run
// to read.
void GlobalProperty::Forget() {
    segmentLevelPack = {};
    eventEndDates = {};
    theme = ETheme::NotSet;
    levelPackIds.reset();
    eventOfferPacks.reset();
    loseOfferLevel = -1;
    StartStage_Sale_LastShowTime = 0;
    LastShowForcedAdPopUp = -999;
    LastShowInterCount = -1;
    LoseOfferLevelOfThisSession = -1;
    IsCheckedIn = false;
}

void GlobalProperty::SetLoseOfferLevel(int level) {
    Platform::Prefs().SetInt(LoseOfferLevelKey, level);
}

// A saved level of 0 gives main level 1.
int GlobalProperty::CurrentMainLevel() {
    return PlayerSave().playData.GetData(MainMode).level + 1;
}

}  // namespace Game
