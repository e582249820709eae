/*
 * Connects the shop to the rest of the game in one call: its data, its screens, its home buttons
 * and the components that handle purchases in the menu scene. The addresses used here are the ones
 * by which other code opens the screens, as RemoveAdOfferButton does.
 */
#include "Game/Store/Store.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Game/Store/Catalogue.h"
#include "Game/Store/Cosmetics/StorePanel.h"
#include "Game/Store/GameEventListenner.h"
#include "Game/Store/IAPRewardListenner.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/OfferButtons.h"
#include "Game/Store/RemoveAdOfferPanel.h"
#include "Game/Store/ScreenKeys.h"
#include "Game/Store/ShopContent.h"
#include "Game/Store/ShopFunctionButton.h"

void Store::Register() {
    Assets::Register<IAPPackageSO>(Service::IAPService::IAP_PACKAGE_PATH, IAPPackageSO::FromTable);
    // Ties the address to the file and to the function that parses it, so a faulty offer shows up
    // when that parser runs.
    RegisterDataAsset(ShopContent::Address, "config/shop.json", ShopContent::Parse);
    UI::RegisterScreen<RemoveAdOfferPanel>(UI::Key::RemoveAdOfferPanel);
    HomePanel::AddButton<ShopFunctionButton>(
        HomePanel::Side::Bottom, 10,
        {.name = "Shop", .icon = "emoji/shop", .caption = "Shop", .tone = Look::Tone::Orange});
    UI::RegisterScreen<StorePanel>(UI::Key::StorePanel);
    HomePanel::AddButton<StoreFunctionButton>(
        HomePanel::Side::Bottom, 30,
        {.name = "Skins", .icon = "emoji/skins", .caption = "Skins", .tone = Look::Tone::Pink});
    HomePanel::AddButton<VipOfferButton>(HomePanel::Side::Left, 50,
                                         {.name = "Vip", .icon = "items/vip", .caption = "VIP"});
    HomePanel::AddButton<RemoveAdOfferButton>(HomePanel::Side::Right, 50,
                                              {.name = "NoAds", .icon = "items/no-ads", .caption = "No Ads"});
    Scenes::Place(SceneKey::MENU, "Purchases", [](Object& root) {
        root.Add<IAPRewardListenner>();
        root.Add<SubscriptionVerifier>();
        root.Add<GameEventListenner>();
        // The key must equal the one that the purchase buttons sell. They grant nothing
        // themselves, so with another key a purchase would leave the advertisements on.
        root.Add<RemoveAdPurchaseListenner>("RemoveAds");
    });
}
