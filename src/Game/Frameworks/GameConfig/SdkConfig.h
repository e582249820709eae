#pragma once

#include "Game/Prelude.h"

namespace Game::SDK {

/// What the outside services know the game by, with one value for each platform.
class IDs {
public:
    enum class EPlatform { Android, IOS, Test };
    enum class EIDType {
        ADMOB_APP_KEY,
        ADMOB_INTERSTITIAL_AD,
        ADMOB_REWARD_AD,
        ADMOB_BANNER_AD,
        ADMOB_OPEN_AD,
        ADMOB_NATIVE_AD,
        ADMOB_COLLAPSIBLE_BANNER_AD,
        IRONSOURCE_APP_KEY,
        IRONSOURCE_INTERSTITIAL_AD,
        IRONSOURCE_REWARD_AD,
        IRONSOURCE_BANNER_AD,
        IRONSOURCE_OPEN_AD,
        IRONSOURCE_NATIVE_AD,
        MAX_SDK_KEY,
        MAX_INTERSTITIAL_AD,
        MAX_REWARD_AD,
        MAX_BANNER_AD,
        MAX_OPEN_AD,
        MAX_MREC_AD,
        MAX_PRIVACY_LINK,
        MAX_TERMSOFSERVICE_LINK,
        ADJUST_APP_TOKEN,
        ADJUST_INTERSTITIAL_AD,
        ADJUST_REWARD_AD,
        ADJUST_IAP_PURCHASE,
        ADJUST_LEVEL_TRACKING,
        ADJUST_Total_Ad_Revenue,
        ADJUST_Finish_Level,
        PRODUCT_NAME,
        PACKAGE_NAME,
        FACEBOOK_APPID,
        FACEBOOK_CLIENTTOKEN,
        GOOGLE_SERVICE,
        VersionCode
    };

    struct ID {
        EIDType key;
        std::vector<std::string> values;

        /// The first value, if there is any.
        std::string GetValue() const { return values.empty() ? "" : values.front(); }
        /// Fails when that platform has none.
        std::string GetValue(EPlatform platform) const { return values.at(static_cast<int>(platform)); }
    };

    /// An entry without values when the kind is absent.
    ID GetID(EIDType kind) const;
    void SetID(EIDType kind, std::vector<std::string> values);

    std::vector<ID> ids;
};

struct Config {
    IDs ids;

    /// Of two entries of one kind the later counts.
    static Config Parse(const Json& document);
    Json ToJson() const;
};

class ConfigHandler {
public:
    static constexpr auto Path = "SandBoxIDConfig";

    static const Config& GetConfig();
};

}  // namespace Game::SDK
