/*
 * Static entry points turn a network's impression into an ImpressionData and push it on the one
 * instance's stack. A repeating timer takes the newest off once a second, logs it and raises
 * sendRevenueEvent, so a burst of impressions reaches the listeners spread out.
 */
#include "Game/Trackers/AdRevenueTracker.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"

namespace {
constexpr float SecondsBetweenReleases = 1;
constexpr float MicrosPerUnit = 1'000'000;
}  // namespace

bool AD::AdKey::Mentions(std::string_view format, std::string_view word) {
    // Only `format` is lowered, so `word` must come in lower case: "REWARDED" mentions "reward".
    // An empty word yields an empty match and so false.
    return !std::ranges::search(format, word, {}, [](unsigned char letter) { return std::tolower(letter); }).empty();
}

std::string ImpressionData::ToString() const {
    return fmt::format("Revenue:{0}\tPlatform:{1}\tCode:{2}\tNetwork:{3}\tUnit:{4}\tFormat:{5}\tPlace:{6}", revenue,
                       platform, currencyCode, adNetwork, adUnit, adFormat, place);
}

void AdRevenueTracker::SendRevenueIronsource(const Platform::Mediation::Impression& impression, std::string place) {
    if (impression.revenue) {
        Queue({*impression.revenue, Ironsource_Key, USD_Key, impression.adNetwork, impression.instanceName,
               impression.adUnit, std::move(place)});
    }
}

void AdRevenueTracker::SendRevenueAdmob(const Platform::AdValue& adValue, std::string format) {
    // 2,500,000 micros become 2.5. Network, unit and place stay empty here.
    Queue({.revenue = static_cast<float>(adValue.micros) / MicrosPerUnit,
           .platform = Admob_Key,
           .currencyCode = adValue.currencyCode,
           .adFormat = std::move(format)});
}

void AdRevenueTracker::OnStart() {
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
    releasing.Repeat(SecondsBetweenReleases, [this] { Release(); });
}

void AdRevenueTracker::Queue(ImpressionData data) {
    // Impressions that come before OnStart has set Instance are dropped.
    if (Instance) {
        Instance->stack.push_back(std::move(data));
    }
}

void AdRevenueTracker::Release() {
    if (stack.empty()) {
        return;
    }
    // Moved out before the event is raised, since a listener that queued another impression could
    // reallocate the stack.
    const ImpressionData newest = std::move(stack.back());
    stack.pop_back();
    Log::Write(newest.ToString());
    sendRevenueEvent(newest, Game::GlobalProperty::CurrentLevel(), Game::GlobalProperty::CurrentRound());
}
