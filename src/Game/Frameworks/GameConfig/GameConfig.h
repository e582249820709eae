#pragma once

#include "Game/Prelude.h"

namespace Game::GameConfig {

enum class EAdConfigProperty {
    STARTAFTER,  ///< Interstitials show only on main levels above this.
    COOLDOWN,
    GAMECOUNT,
    OPENAD_ENABLED,
    SKIP_AD,           ///< 1 turns interstitial, banner and app-open advertisements off.
    NATIVEAD_ENABLED,  ///< The main level from which native advertisements show.
};

struct AdProperty {
    EAdConfigProperty key;
    int value = 0;
};

struct AdCoolDownConfig {
    int level = 0;     ///< The last level that this covers.
    int cooldown = 0;  ///< Seconds between two interstitials.
};

struct AdConfig {
    std::vector<AdCoolDownConfig> coolDownConfigs;  ///< By ascending level.
    std::vector<AdProperty> configs;

    /// 0 for a property that is not listed.
    int GetProperty(EAdConfigProperty property) const;
    /// In seconds. The last entry also covers every later level.
    int GetCoolDown(int level) const;
};

struct RateConfig {
    struct RateLevel {
        int level = 0;
        float chance = 0;  ///< From 0 to 1.
    };

    std::vector<RateLevel> configs;

    /// Draws whether to ask for a rating after that level.
    bool Check(int level) const;
};

struct GameConfig {
    int adNoticeCount = 5;  ///< Interstitials between two forced-advertisement notices.
    int adNoticeStartLevel = 2;
    int rewardButtonEndGameAvailableAfterLevel = 3;
    int vibrationPreset = 0;
    RateConfig rateConfig;
    int removeAdInGameLevelStart = 3;
};

/// The game and advertising configuration.
struct Config {
    AdConfig adConfig;
    GameConfig gameConfig;

    /// Fails when the document lacks one of its objects or lists.
    static Config Parse(const Json& document);
};

class GameConfigDataHandler {
public:
    static constexpr auto Path = "GameConfig_Production";
    /// Raised when a remote document has replaced the configuration.
    static inline Event<Asset<Config>> onUpdate;

    /// Completes at once, except for the first time.
    static Task<Asset<Config>> GetConfig();
    /// Replaces the configuration for this run. A malformed document is logged and changes nothing.
    static void ApplyData(std::string document) { Replace(std::move(document)).Forget(); }
    /// Lets a run begin with the built-in configuration.
    static void Forget() { configData.reset(); }

private:
    static Task<> Replace(std::string document);

    static inline Asset<Config> configData;
};

/// The built-in configuration assets.
void Register();

}  // namespace Game::GameConfig
