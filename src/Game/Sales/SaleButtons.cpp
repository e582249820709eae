/*
 * Adds three sale buttons to the left side of the home screen. Each button class tells its base
 * whether it is available and what happens when it is selected. The offers button only broadcasts
 * a request, while the other two open a panel themselves. What the event button opens depends on
 * the running events and the sale plan, so its address is looked up anew each time.
 */
#include "Game/Sales/SaleButtons.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Sales/ChainOffer.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/SalePlan.h"
#include "Game/Sales/Sales.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"

namespace {
using Game::GlobalProperty;
using UI::PanelManager;

/// Opens the home sale, and is marked while a hot deal runs.
class FlashSaleOfferButton final : public GameFunctionButton {
public:
    void Layout(const Look::ButtonWidget& widget) {
        mark = Look::Tag(widget, "HOT", Look::Tone::Red, 130).At(Anchor::Top, {0, 4});
    }
    // Follows HotDealList1 alone; a deal saved under HotDealList2 does not light the mark.
    void OnUpdate() override { mark->SetActive(PlayerSave().saleData.IsDealActive(ESaleID::HotDealList1)); }

private:
    // Does not depend on a hot deal, which only adds the mark.
    bool IsAvailable() override { return true; }
    void OnSelected() override { Messenger::Broadcast<EventKey::OnFlashSalePopUpCreated>(); }

    Ref<Object> mark;
};

/// Opens the offers of the first running event that has any.
class EventSaleButton final : public GameFunctionButton {
    // Points into the shared sale plan. Events are tried in the order that EventOfferPacks gives:
    // if the first has no entry in the plan and the second has one, the second's screen is used.
    // Null means that no running event has offers.
    static const std::string* Address() {
        for (const UI::ETheme event : GlobalProperty::EventOfferPacks()) {
            if (const auto& screens = SalePlan::Shared().eventOffers; screens.contains(event)) {
                return &screens.at(event);
            }
        }
        return nullptr;
    }

    // The level must be past the unlock level: with 10, level 10 is still too early and level 11
    // is enough.
    bool IsAvailable() override { return Address() && GlobalProperty::CurrentMainLevel() > LevelUnlock.GetInt(); }
    void OnSelected() override { PanelManager::Open<HomeSalePanel>(*Address()).Forget(); }
};

class ChainOfferFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return ChainOfferPanel::IsAvailable(); }
    void OnSelected() override { PanelManager::Open<ChainOfferPanel>(UI::Key::ChainOfferPanel).Forget(); }
};

}  // namespace

void Sales::AddHomeButtons() {
    using Look::Tone;
    constexpr auto Side = HomePanel::Side::Left;
    HomePanel::AddButton<FlashSaleOfferButton>(
        Side, 70, {.name = "Offers", .icon = "shop/coins-sack", .caption = "Offers", .tone = Tone::Orange});
    HomePanel::AddButton<ChainOfferFunctionButton>(
        Side, 80, {.name = "ChainOffer", .icon = "shop/coins-chest", .caption = "Chain", .tone = Tone::Teal});
    HomePanel::AddButton<EventSaleButton>(Side, 90,
                                          {.name = "EventSale",
                                           .icon = "items/gift",
                                           .caption = "Sale",
                                           .unlockLevel = ConfigValue("SaleStartLevel"),
                                           .tone = Tone::Green});
}
