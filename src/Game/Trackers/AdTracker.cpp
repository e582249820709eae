/*
 * Ad starts and finishes become counters in the player's save and analytics events, and an
 * interstitial can pay a reward as it starts. Released impressions go first to the attribution
 * service and then, spaced out, to analytics under several names. A second component reports the
 * player's choices that arrive through Messenger.
 */
#include "Game/Trackers/AdTracker.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Trackers/AttributionService.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
using namespace TrackingEventKey;

const ConfigValue InterAdReward("InterAdReward");
const ConfigValue AdBreakEnable("AdBreakEnable");
constexpr float SecondsBetweenEvents = 0.2f;

void Count(const std::string& counter) {
    DataManagement::PropertyData& properties = PlayerSave().propertyData;
    properties.SetInt(counter, properties.GetInt(counter) + 1);
}

void SendRevenueEvent(std::string name, const ImpressionData& data, std::string_view mode, std::string_view level) {
    EventBuilder::Create(std::move(name))
        .Add(PLATFORM_KEY, data.platform)
        .Add(NETWORK_KEY, data.adNetwork)
        .Add(UNIT_KEY, data.adUnit)
        .Add(FORMAT_KEY, data.adFormat)
        .Add(PLACEMENT_KEY, data.place)
        .Add(CURRENCY_KEY, data.currencyCode)
        .Add(VALUE_KEY, data.revenue)
        .Add(TRACKING_MODE, mode)
        .Add(Platform::Analytics::ParameterLevel, level)
        .Push();
}

}  // namespace

void AdTracker::OnStart() {
    auto& ads = Service::Get<Service::AdService>();
    ads.onAdStarted.Add(this, &AdTracker::OnAdStarted);
    ads.onAdFinished.Add(this, &AdTracker::OnAdFinished);
    ads.onADNotInitialized.Add(this, [] { QuickNoticePopUp::Open("Please try again later"); });
    AdRevenueTracker::sendRevenueEvent.Add(this, &AdTracker::SendRevenue);
}

void AdTracker::OnAdStarted(AD::EAdType type) {
    Count(fmt::format(START_KEY, EnumName(type)));
    EventBuilder::Create(AD_START, EnumName(type)).Push();
    // Paid on the start of the ad and saved at once, so the gift does not depend on how the ad
    // ends.
    if (type == AD::EAdType::Interstitial && AdBreakEnable.GetBool()) {
        Game::RewardHandler::GrantRewards(Game::RewardHandler::GetRewards(InterAdReward.GetString()));
        PlayerSave().resourceData.Save();
    }
}

void AdTracker::OnAdFinished(AD::EAdType type) {
    Count(fmt::format(FINISH_KEY, EnumName(type)));
    EventBuilder::Create(AD_FINISH, EnumName(type)).Push();
}

// `data` is taken by value because the coroutine runs on past its first wait, when the impression
// with which AdRevenueTracker::Release raised the event is gone.
Task<> AdTracker::SendRevenue(ImpressionData data, int level, int round) {
    co_await Service::Get<Service::AdjustService>().SendRevenue(data);
    // Level 12 in round 3 is sent as "123".
    SendRevenueEvent(AD_REVENUE_SDK, data, TRACKING_LEVELROUND, fmt::format("{}{}", level, round));
    // AD_REVENUE_SDK goes out a second time, now with the level alone and the mode that belongs to
    // it. A native ad makes three names, sent about 0.2, 0.4 and 0.6 seconds after the event
    // above; a rewarded video stops at two.
    std::vector<std::string> names{AD_REVENUE_SDK, AD_IMPRESSION};
    // The match is exact and minds letter case, unlike AD::AdKey::Mentions.
    if (data.adFormat == AD::AdKey::OPEN_AD || data.adFormat == AD::AdKey::NATIVE_AD) {
        names.emplace_back(AD_OPEN_NATIVE_IMPRESSION);
    }
    for (const std::string& name : names) {
        co_await Delay(SecondsBetweenEvents, Clock::Unscaled);
        SendRevenueEvent(name, data, TRACKING_LEVEL, std::to_string(level));
    }
}

namespace Tracking {

void AdAlertTracker::OnEnable() {
    Messenger::AddListener<EventKey::SendAdAlertTracker>(this, &AdAlertTracker::Send);
}

void AdAlertTracker::OnDisable() {
    Messenger::RemoveListeners(this);
}

void AdAlertTracker::Send(const std::string& action) {
    EventBuilder::Create("AlertForcedAds")
        .Add("Action", action)
        .Add("Level", ScriptExtension::ConvertToLevelFormat(Game::GlobalProperty::CurrentLevel(), 3))
        .Push();
    // The action stands in the name as well, so an answer "Yes" is also sent as
    // "AlertForcedAds_Yes".
    EventBuilder::Create("AlertForcedAds_" + action).Push();
}

}  // namespace Tracking
