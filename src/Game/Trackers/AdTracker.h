#pragma once

#include "Game/Ads/AdService.h"
#include "Game/Trackers/AdRevenueTracker.h"

/// Counts and reports advertisements and their revenue, and pays the small gift of an ad break.
class AdTracker final : public Component {
public:
    static constexpr auto START_KEY = "AdStart_{0}";
    static constexpr auto FINISH_KEY = "AdFinish_{0}";

    void OnStart() override;

private:
    void OnAdStarted(AD::EAdType type);
    void OnAdFinished(AD::EAdType type);
    Task<> SendRevenue(ImpressionData data, int level, int round);
};

namespace Tracking {

/// Reports the player's answer to the notice of a forced advertisement.
class AdAlertTracker final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send(const std::string& action);
};

}  // namespace Tracking
