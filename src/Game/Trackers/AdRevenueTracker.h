#pragma once

#include "Game/Prelude.h"
#include "Platform/AdNetwork.h"
#include "Platform/Mediation.h"

/// The names of advertising formats.
namespace AD::AdKey {
inline constexpr auto REWARD = "reward";
inline constexpr auto REWARDED_VIDEO = "rewarded_video";
inline constexpr auto OPEN_AD = "app_open";
inline constexpr auto NATIVE_AD = "native";

/// Whether a network's name for a format holds `word`, in any letter case.
bool Mentions(std::string_view format, std::string_view word);
}  // namespace AD::AdKey

/// What one impression earned.
struct ImpressionData {
    double revenue = 0;
    std::string platform;
    std::string currencyCode;
    std::string adNetwork;
    std::string adUnit;
    std::string adFormat;
    std::string place;  ///< From which a rewarded video was asked for.

    std::string ToString() const;
};

/// Holds impressions back and releases them one at a time, the newest first. It lives for the whole run.
class AdRevenueTracker final : public Component {
public:
    static constexpr auto Admob_Key = "admob";
    static constexpr auto Ironsource_Key = "ironSource";
    static constexpr auto USD_Key = "USD";

    static inline Ref<AdRevenueTracker> Instance;
    /// With the level and round at the moment of release.
    static inline Event<const ImpressionData&, int, int> sendRevenueEvent;

    static void SendRevenueIronsource(const Platform::Mediation::Impression& impression, std::string place);
    static void SendRevenueAdmob(const Platform::AdValue& adValue, std::string format);

    void OnStart() override;

private:
    static void Queue(ImpressionData data);
    void Release();

    std::vector<ImpressionData> stack;
    Timer releasing{*this};
};
