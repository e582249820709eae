/*
 * Runs one offer, either as a card with a purchase button or as an icon that opens a sale panel. A
 * layout method builds it switched off; SetUp then gives it its ids, turns it on and, if the save
 * holds a deal for the sale, starts the clock. The card's button events go to analytics, and a
 * finished purchase is passed on through onPurchaseComplete.
 */
#include "Game/Sales/SaleBanner.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Store/ProductCards.h"
#include "Game/Store/PurchaseButton.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

void SaleBanner::LayOutCard(const ShopContent::Offer& offer) {
    Root().SetActive(false);
    ProductCards::Bundle(Root(), offer);
    // The bundle just built is the first child, so its size can be taken only after that call.
    Root().Sized(Root().Children().front()->Size());
    AddClock(Anchor::TopRight, {-150, -4}, 220, Root());

    purchaseBtn = Root().GetInChildren<IAP::PurchaseButton>();
    purchaseBtn->onPurchaseCreated.Add(this, [this](const std::string&) {
        EventBuilder::Create(TrackingEventKey::TrackSale_Open)
            .Add("saleID", EnumName(saleID))
            .Add("bannerID", EnumName(bannerID))
            .Push();
    });
    purchaseBtn->onPurchaseStarted.Add(this, [this](const std::string& product, const std::string& storeId) {
        Track(TrackingEventKey::TrackSale_Click, product, storeId);
    });
    purchaseBtn->onPurchaseComplete.Add(this, [this](const std::string& product, const std::string& storeId) {
        Track(TrackingEventKey::TrackSale_Success, product, storeId);
        // Comes after the tracking, since a listener may hide the banner or what holds it.
        onPurchaseComplete();
    });
}

void SaleBanner::LayOutIcon(const ShopContent::Offer& offer) {
    Root().Sized(Vec2::All(Look::Size::Target)).SetActive(false);
    const auto button = Look::IconButton(Root(), "Deal", offer.picture, offer.tone, Look::Size::Target)
                            .OnClick(this, &SaleBanner::OpenSalePanel);
    Look::Sway(button.icon->Root());
    // On the button, whose time it tells.
    AddClock(Anchor::Bottom, {0, 2}, 140, button);
}

void SaleBanner::AddClock(Vec2 anchor, Vec2 offset, float width, Object& holder) {
    const auto tag = Look::Tag(holder, "", Look::Tone::Red, width).At(anchor, offset).Hidden();
    clock = tag;
    timeText = tag.label;
}

void SaleBanner::SetUp(ESaleID sale, ESaleID banner) {
    saleID = sale;
    bannerID = banner;
    Root().SetActive(true);
    if (PlayerSave().saleData.GetDeal(saleID)) {
        clock->SetActive(true);
        // The timer starts before the first CountDown, because for a deal already over that call
        // stops it again; in the other order the repeat would run on.
        ticking.Repeat(1, [this] { CountDown(); });
        CountDown();
    }
}

void SaleBanner::CountDown() {
    const DataManagement::TimedDeal* deal = PlayerSave().saleData.GetDeal(saleID);
    // A deal that has gone from the save counts as over. Fractions are dropped, so 90.7 seconds
    // left shows as 90, and anything under one second ends the sale.
    const int secondsLeft = deal ? static_cast<int>((deal->expireDate - TimeManager::Now()).TotalSeconds()) : 0;
    timeText->SetText(Game::Utility::GetTime(std::max(secondsLeft, 0)));
    if (secondsLeft <= 0) {
        ticking.Stop();
        Root().GetInChildren<UIHandler::UIButton>()->SetInteract(false);
    }
}

void SaleBanner::Track(const char* eventName, const std::string& product, const std::string& storeId) const {
    // The store id finds the purchase count and is what goes out as "product", while the product
    // name finds the price row, which must exist.
    EventBuilder::Create(eventName)
        .Add("saleID", EnumName(saleID))
        .Add("bannerID", EnumName(bannerID))
        .Add("totalpurchase", PlayerSave().progressData.GetTotalPurchase(storeId))
        .Add("productprice", Service::DatabaseService::IAPProductTable().GetItem(product)->defaultPrice)
        .Add("level", Game::GlobalProperty::CurrentMainLevel())
        .Add("ticket", PlayerSave().resourceData.Get(DataManagement::EResource::Ticket))
        .Add("product", storeId)
        .Push();
}

Task<> SaleBanner::OpenSalePanel() {
    const auto panel = co_await UI::PanelManager::Open<SalePanel>(UI::Key::SalePanel, ESalePlace::SaleInGame, saleID);
    // Taken once the panel is open and released when this coroutine ends, so the hold lasts until
    // the panel has closed.
    const ScopeGuard pause = Game::LevelPause::Hold();
    co_await panel->WaitForClose();
}
