#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"
#include "Game/Puzzle/Flow/EGameMode.h"

#include <map>
#include <string>
#include <vector>

class DateTime;

namespace Game {

/// When each seasonal event ends.
struct EventEndDateData {
    std::map<UI::ETheme, std::int64_t> endDate;  ///< In ticks.

    /// A theme without an entry ends now.
    DateTime Get(UI::ETheme theme) const;
};

/// The game-wide settings, and the little that several features remember together for the run.
class GlobalProperty {
public:
    struct SegmentLevel {
        int from = 0;
        int to = 0;  ///< Inclusive.
        std::string levelPack;
    };

    struct SegmentLevelPackConfig {
        std::vector<SegmentLevel> segmentLevels;

        /// That of the first segment that holds the level, or else the base pack.
        std::string GetPack(int level) const;
    };

    static constexpr EGameMode MainMode = EGameMode::Normal;
    static constexpr EGameMode ChallengeModes[] = {EGameMode::ReradAro, EGameMode::OneLine, EGameMode::ScrewColor,
                                                   EGameMode::Adventure, EGameMode::HighIQ};
    static constexpr int AdventureLevelPerWorld = 5;
    static constexpr int SmartRaceTotalLevel = 10;

    static inline float StartStage_Sale_LastShowTime = 0;  ///< Seconds of game time, like `LastShowForcedAdPopUp`.
    static inline float LastShowForcedAdPopUp = -999;
    static inline int LastShowInterCount = -1;
    static inline int LoseOfferLevelOfThisSession = -1;
    static inline bool IsCheckedIn = false;

    static std::string ItemTheme() { return ConfigValue("ItemTheme").GetString(); }
    static std::string MusicTheme() { return ConfigValue("MusicTheme").GetString(); }
    static bool AddButtonForIAPUser() { return ConfigValue("AdButtonEnableForIAPUser").GetBool(); }
    static bool AdventureEnable() { return ConfigValue("Adventure_Enable").GetBool(); }
    static bool EventPassEnable() { return ConfigValue("EventPass_Enable").GetBool(); }
    static bool SeasonPassEnable() { return ConfigValue("SeasonPass_Enable").GetBool(); }
    static bool SeasonMission_Enable() { return ConfigValue("NewSeasonMission_Enable").GetBool(); }
    static int SeasonMissionDuration() { return ConfigValue("SeasonMissionDuration").GetInt(); }
    /// Seconds for a round that has no limit of its own, like `NormalLevelTime`.
    static int HardLevelTime() { return ConfigValue("HardLevelTime").GetUsableInt(1, ConfigValue::MostCount); }
    static int NormalLevelTime() { return ConfigValue("NormalLevelTime").GetUsableInt(1, ConfigValue::MostCount); }
    static std::string CountryCode() { return ConfigValue("Country_Code", "Unknown").GetString(); }
    static int DebugMode() { return ConfigValue("DebugMode", "0").GetInt(); }

    // These keep what they first read for the run. Malformed JSON is logged, reads as empty and is not kept.
    static UI::ETheme Theme();
    /// The names of the level tables' columns Map, Pack_1 and so on. A list whose first name is not the base pack
    /// gives way to the Config table's.
    static const std::vector<std::string>& LevelPackID();
    static EventEndDateData EventEndDate();
    static const std::vector<UI::ETheme>& EventOfferPacks();
    static std::string LevelPack(int level);
    static void ClearLevelPackConfig();
    /// Drops what was cached and noted, as a run begins.
    static void Forget();

    /// The main level of the last lose offer, or -1. Once a level has been read, a new one shows from the next run on.
    static int LoseOfferLevel();
    static void SetLoseOfferLevel(int level);

    // Where the player is, counted from 1. Outside a level that is the first round of the next main level.
    static int CurrentMainLevel();
    static int CurrentLevel();
    static int CurrentRound();
    static EGameMode CurrentMode();
};

}  // namespace Game
