/*
 * Connects the sales to the rest of the game: the plan's data, the screens, the home buttons and
 * an object in the menu scene. Register puts the data asset first, since everything else about
 * sales is read from it. The banner templates need the loaded plan, so they are registered only
 * when the menu scene builds its "Sales" object. Several screens share the HomeSalePanel class and
 * differ only in their Content.
 */
#include "Game/Sales/Sales.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Sales/ChainOffer.h"
#include "Game/Sales/Deals.h"
#include "Game/Sales/FlashSalePlaceHolder.h"
#include "Game/Sales/FlashSaleTrackers.h"
#include "Game/Sales/LevelPreStartTracker.h"
#include "Game/Sales/SaleBanner.h"
#include "Game/Sales/SaleButtons.h"
#include "Game/Sales/SaleDistributorService.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/SalePlan.h"
#include "Game/Sales/ScreenKeys.h"

namespace Sales {
namespace {

/// Every banner can stand at every place: as a button in the HUD, and as a card anywhere else.
void RegisterBanners() {
    // The templates below capture `offer` by reference, which works because the shared plan lives
    // for the whole run.
    for (const auto& [id, offer] : SalePlan::Shared().banners) {
        // One template per pair of banner and place: 3 banners and 4 places would make 12.
        for (const ESalePlace place : EnumValues<ESalePlace>()) {
            const auto layOut = place == ESalePlace::SaleTopInGame ? &SaleBanner::LayOutIcon : &SaleBanner::LayOutCard;
            Assets::RegisterTemplate(SaleDistributorService::BannerAddress(place, id),
                                     [layOut, &offer](Object& root) { (root.Add<SaleBanner>().*layOut)(offer); });
        }
    }
    // Flash sale banners are addressed by name alone, so each has a single template for all
    // places.
    for (const auto& [name, offer] : SalePlan::Shared().flashSaleBanners) {
        Assets::RegisterTemplate(Game::FlashSale::FlashSaleContent::Address(name),
                                 [&offer](Object& root) { root.Add<FlashSale_Timer>().Layout(offer); });
    }
}

void RegisterScreens() {
    using Content = HomeSalePanel::Content;
    using Look::Tone;
    using UI::RegisterScreen;
    RegisterScreen<SalePanel>(UI::Key::SalePanel);
    RegisterScreen<HomeSalePanel>(UI::Key::AppOpenSalePanel, Content{"Today's Offer", Tone::Orange, {"AppOpen"}});
    // The panel builds its banners in the order of this list, so HomeDeal comes before HomeSale.
    RegisterScreen<HomeSalePanel>(UI::Key::HomeSalePanel, Content{"Offers", Tone::Red, {"HomeDeal", "HomeSale"}});
    // Shares the HomeDeal slot with the ordinary home panel, so a change to that slot in the plan
    // shows on both.
    RegisterScreen<HomeSalePanel>("UI/Christmas/HomeSalePanel.prefab",
                                  Content{"Winter Offers", Tone::Teal, {"HomeDeal", "ChristmasSmall"}});
    // The only screen here with an event set, and so the only one that gets a countdown.
    RegisterScreen<HomeSalePanel>(
        "UI/ChristmasSalePanel.prefab",
        Content{"Christmas Sale", Tone::Green, {"ChristmasSmall", "ChristmasLarge"}, UI::ETheme::Christmas});
    RegisterScreen<SpringSalePanel>(UI::Key::SpringSalePanel, ESaleID::ID_SaleHome3);
    RegisterScreen<ChainOfferPanel>(UI::Key::ChainOfferPanel);
}

}  // namespace

bool HaveBegun() {
    // The start level itself counts: with a SaleStartLevel of 5, level 5 has begun and level 4 has
    // not.
    return Game::GlobalProperty::CurrentMainLevel() >= ConfigValue("SaleStartLevel").GetInt();
}

void Register() {
    // SalePlan::Shared loads by this same address, so this must happen before anything asks for
    // the plan.
    RegisterDataAsset(SalePlan::Address, "config/sales.json", SalePlan::Parse);
    RegisterScreens();
    AddHomeButtons();
    Scenes::Place(SceneKey::MENU, "Sales", [](Object& root) {
        // Comes before the components, so that the banner templates are registered by the time
        // these are added.
        Engine::Guarded(RegisterBanners);
        root.Add<FlashSaleStartHandler>();
        root.Add<FlashSaleDistributor>();
        root.Add<LevelPreStartTracker>();
        root.Add<ChainOfferActivationTracker>();
        // HomeSalePanel reports each banner that it shows to this tracker's Watch.
        root.Add<Tracking::FlashSalePopUpTracker>();
        root.Add<Tracking::FlashSaleBelowPopUpTracker>();
    });
}

}  // namespace Sales
