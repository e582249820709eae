/*
 * The purchase events of IAPService are turned into analytics events and entries in the player's
 * save. The start of a purchase also holds back ads for a while, and a completed one is reported
 * in three events before the save is changed.
 */
#include "Game/Trackers/IAPTracker.h"

#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Store/IAPService.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"
#include "Platform/Host.h"

namespace {
using namespace TrackingEventKey;
using Service::IAPService;

constexpr float OpenAdBlockSeconds = 10;
constexpr float InterstitialBlockSeconds = 2;
constexpr auto TotalPurchase = "TotalPurchase";

// Makes a new builder on each call, since Push empties the parameters and a kept builder would
// send its second event without product and price.
EventBuilder RevenueEvent(const IAP::Product& product) {
    return EventBuilder::Create(TrackIAP)
        .Add(PRODUCTID, product.id)
        .Add(VALUE_KEY, static_cast<float>(product.localizedPrice))
        .Add(CURRENCY_KEY, product.isoCurrencyCode);
}

}  // namespace

void IAPTracker::OnStart() {
    IAPService::onPurchaseStarted.Add(this, &IAPTracker::OnPurchaseStarted);
    IAPService::onPurchaseCancelled.Add(this, &IAPTracker::OnPurchaseCancelled);
    IAPService::onPurchased.Add(this, &IAPTracker::OnPurchased);
}

void IAPTracker::OnPurchaseStarted(const std::string& productID) {
    auto& ads = Service::Get<Service::AdService>();
    // Both periods run from the start of the purchase; neither cancelling nor completing it lifts
    // them here.
    ads.BlockOpenAd(OpenAdBlockSeconds);
    ads.BlockInterstitialAd(InterstitialBlockSeconds);
    EventBuilder::Create(TRY_PURCHASE, productID).Push();
}

void IAPTracker::OnPurchaseCancelled(const std::string& productID, const std::string& reason) {
    EventBuilder::Create(PURCHASE_CANCEL).Add(ITEM, productID).Add(REASON, reason).Push();
}

void IAPTracker::OnPurchased(const IAP::Product& product) {
    const int level = Game::GlobalProperty::CurrentLevel();
    const std::string levelAndRound = fmt::format("{}{}", level, Game::GlobalProperty::CurrentRound());
    DataManagement::SavePackage& save = PlayerSave();
    EventBuilder::Create(INAPPPURCHASECOUNTEVENT)
        .Add(PRODUCT, product.id)
        .Add(COUNT, Platform::Prefs().GetInt(IAPService::PurchaseCountPreference))
        .Add(DAY, save.userData.day)
        .Add(Level, ScriptExtension::ConvertToLevelFormat(level, 3))
        .Push();
    // The same purchase goes out twice, told apart by the mode: first with the level as a number,
    // such as 12, then with level and round as text, such as "123" for round 3. Adding up the
    // values of both modes would count it double.
    RevenueEvent(product).Add(Level, level).Add(TRACKING_MODE, TRACKING_LEVEL).Push();
    RevenueEvent(product).Add(Level, levelAndRound).Add(TRACKING_MODE, TRACKING_LEVELROUND).Push();
    save.propertyData.SetInt(TotalPurchase, save.propertyData.GetInt(TotalPurchase) + 1);
    save.progressData.PurchaseProduct(product.id);
}
