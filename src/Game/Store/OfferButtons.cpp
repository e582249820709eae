/*
 * Runs the offer buttons of the home screen, the remove-ads button beside a native advertisement,
 * and the parts that react once something is bought. The offer buttons say through IsAvailable
 * whether they apply, and subscribe in OnCreate so that they also vanish when the player's state
 * changes later. The purchase itself happens in PurchaseButton, while RemoveAdPurchaseListenner
 * turns the store's answer into a call to AdService.
 */
#include "Game/Store/OfferButtons.h"

#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/FlashSalePopUpData.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Store/Catalogue.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/PurchaseButton.h"
#include "Game/Store/RemoveAdOfferPanel.h"
#include "Game/Store/ScreenKeys.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

using Service::AdService;
using Service::IAPService;

void VipOfferButton::OnCreate() {
    PlayerSave().subscriptionData.onSubscribed.Add(this, &VipOfferButton::OnSubcribed);
}

bool VipOfferButton::IsAvailable() {
    return std::ranges::none_of(subType,
                                [](auto type) { return PlayerSave().subscriptionData.IsScriptionActivated(type); });
}

void VipOfferButton::OnSelected() {
    ShopPanel::OpenAt(ShopPanel::VipTab);
}

void VipOfferButton::OnSubcribed(const DataManagement::Subscription& subscription) {
    // An event for an inactive subscription, or for a type outside subType, leaves the button as
    // it is.
    if (subscription.IsActivated() && std::ranges::count(subType, subscription.type) > 0) {
        Root().SetActive(false);
    }
}

void RemoveAdOfferButton::OnCreate() {
    Service::Get<AdService>().onAdStateChange.Add(this, [this](bool isAd) {
        if (!isAd) {
            Root().SetActive(false);
        }
    });
}

bool RemoveAdOfferButton::IsAvailable() {
    return Game::SDK::RemoveAd_FlashSalePopUpData().IsAvailable();
}

void RemoveAdOfferButton::OnSelected() {
    UI::PanelManager::Open<RemoveAdOfferPanel>(UI::Key::RemoveAdOfferPanel).Forget();
}

void RemoveAdPurchaseListenner::OnCreate() {
    IAPService::onPurchased.Add(this, [this](const IAP::Product& bought) {
        if (bought.baseID == product) {
            Service::Get<AdService>().RemoveAd();
        }
    });
    IAPService::onPurchaseCancelled.Add(this, [this](const std::string& storeId, const std::string& reason) {
        // A duplicate transaction means that the product is already owned, so it counts like a
        // purchase here. This event carries the store's id and not the game's key, hence the
        // lookup before the comparison.
        if (reason == "DuplicateTransaction" && storeId == IAPService::Default().GetProductMetadata(product).ID()) {
            Service::Get<AdService>().RemoveAd();
        }
    });
}

Look::ButtonWidget RemoveAdButton::Build(Object& parent) {
    const auto widget =
        Look::IconButton(parent, "RemoveNativeAds", "items/no-ads", Look::Tone::Violet, Look::Size::Target);
    auto& button = widget.Add<RemoveAdButton>();
    widget.OnClick(&button, [] { EventBuilder::Create(TrackingEventKey::RemoveAdNative_Click).Push(); });
    // Shares the object with the icon button, so one click both pushes the tracking event and
    // starts the purchase. No labels are set, so PurchaseButton has no price to show.
    auto& purchase = widget.Add<IAP::PurchaseButton>();
    purchase.productId = "RemoveAds";
    purchase.onPurchaseComplete.Add(
        &button, [](auto&&...) { EventBuilder::Create(TrackingEventKey::RemoveAdNative_Success).Push(); });
    return widget;
}

void RemoveAdButton::OnEnable() {
    EventBuilder::Create(TrackingEventKey::RemoveAdNative_Show).Push();
}

void VipPassActiveStateView::OnCreate() {
    PlayerSave().resourceData.onUpdated.Add(this, [this](auto...) { UpdateText(); });
    // The subscription reports only later changes, so the first text has to be set directly.
    UpdateText();
}

void VipPassActiveStateView::UpdateText() {
    Root().Require<Engine::Label>().SetText(PlayerSave().resourceData.Get(resource) > 0 ? "Activated" : "InActive");
}
