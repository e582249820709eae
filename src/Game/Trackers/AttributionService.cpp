/*
 * Revenue, purchases and progress are turned into attribution events, each sent through Track so
 * that a failing send is only logged. The tokens that name the events come from Identifier; for ad
 * totals, packs and levels an empty one means that nothing is sent. Purchases are listened for
 * from OnCreated on, while the service itself is initialized three seconds after OnStarted.
 */
#include "Game/Trackers/AttributionService.h"

#include "Game/Outside/Identifier.h"
#include "Game/Store/IAPService.h"
#include "Game/Trackers/AdRevenueTracker.h"
#include "Game/Trackers/AnalyticsServices.h"
#include "Platform/Host.h"
#include "Platform/Json.h"
#include "Platform/Outside.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace Service {
namespace {
using Platform::Attribution;

constexpr auto IronSource_SDK = "ironsource_sdk";
constexpr auto InterAd = "inter";
constexpr float StartSeconds = 3;
constexpr float SecondsBetweenReports = 0.2f;

template <class Report>
void Track(const Report& report) {
    Quietly([&] { Platform::Outside().GetAttribution().Track(report); });
}

/// A receipt is JSON three layers deep.
std::string PurchaseTokenOf(const std::string& receipt) {
    try {
        using Platform::ReadJson;
        // The value under "Payload" is itself JSON text, and so is "json" inside it, so each layer
        // has to be parsed before the next can be read.
        const Json payload = ReadJson<Json>(ReadJson<Json>(receipt, "A receipt").at("Payload").get<std::string>(),
                                            "A receipt's payload");
        return ReadJson<Json>(payload.at("json").get<std::string>(), "A receipt's purchase").at("purchaseToken");
    } catch (const Platform::JsonError& failure) {
        // Its message names the layer and never quotes the receipt.
        Log::Info("A receipt has no purchase token: {}", failure.what());
        return {};
    } catch (const Json::exception& failure) {
        // Its message would quote the receipt.
        Log::Info("A receipt has no purchase token (JSON error {})", failure.id);
        return {};
    }
}

}  // namespace

Task<> AdjustService::SendRevenue(ImpressionData data) {
    // The switch stops advertising revenue only; purchases, packs and levels do not look at it.
    if (!SendEvent) {
        co_return;
    }
    const Attribution::Revenue revenue{data.revenue, data.currencyCode};
    Track(Attribution::AdRevenue{IronSource_SDK, revenue, data.adNetwork, data.adUnit, data.adFormat});
    // The empty format stands for the total of all ads. "rewarded_video" counts towards that total
    // and the reward total, so its two events follow about 0.2 and 0.4 seconds after the revenue
    // report.
    const std::pair<std::string_view, EIDType> totals[] = {{"", EIDType::ADJUST_Total_Ad_Revenue},
                                                           {InterAd, EIDType::ADJUST_INTERSTITIAL_AD},
                                                           {AD::AdKey::REWARD, EIDType::ADJUST_REWARD_AD}};
    for (const auto& [format, kind] : totals) {
        // Mentions is false for an empty word, so the overall total needs its own test.
        if (format.empty() || AD::AdKey::Mentions(data.adFormat, format)) {
            co_await Delay(SecondsBetweenReports, Clock::Unscaled);
            if (const std::string token = Identifier(kind); !token.empty()) {
                Track(Attribution::Event{token, revenue});
            }
        }
    }
}

void AdjustService::TrackPackFinish(int pack) const {
    const std::string list = Identifier(EIDType::ADJUST_LEVEL_TRACKING);
    const std::vector<std::string> tokens = Split(list, ',');
    // With the list "a, b, c", pack 1 sends "b". Pack -1, which ReportMilestones passes at level
    // 0, is refused here.
    if (!list.empty() && pack >= 0 && pack < std::ssize(tokens)) {
        Track(Attribution::Event{std::string(Trim(tokens[pack]))});
    }
}

void AdjustService::TrackLevelFinish() const {
    if (const std::string token = Identifier(EIDType::ADJUST_Finish_Level); !token.empty()) {
        Track(Attribution::Event{token});
    }
}

Task<> AdjustService::OnCreated() {
    IAPService::onPurchased.Add(this, &AdjustService::OnPurchased);
    return {};
}

Task<> AdjustService::OnStarted() {
    starting.Start(StartSeconds, [this] { Initialize(); });
    return {};
}

void AdjustService::Initialize() const {
    Log::Info("=>INIT AdjustService");
    Attribution::Config config{.appToken = Identifier(EIDType::ADJUST_APP_TOKEN)};
    if (Platform::Prefs().GetInt(SandboxPreference) == 1) {
        config.environment = Attribution::Environment::Sandbox;
    }
    // Derived from the log level, so any change to that must come before this line.
    config.allowSuppressLogLevel = config.logLevel == Attribution::LogLevel::Suppress;
    Quietly([&] { Platform::Outside().GetAttribution().Initialize(config); });
}

void AdjustService::OnPurchased(const IAP::Product& product) const {
    // A receipt that cannot be read gives an empty purchase token, and the purchase is still
    // reported.
    Track(Attribution::Event{Identifier(EIDType::ADJUST_IAP_PURCHASE),
                             Attribution::Revenue{product.localizedPrice, product.isoCurrencyCode}, product.id,
                             PurchaseTokenOf(product.receipt)});
}

}  // namespace Service
