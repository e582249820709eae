/*
 * Reports how players respond to sale banners. Watch hooks a banner's purchase button and turns
 * its events into broadcasts that carry the action and the banner's name. The tracker component
 * listens from OnCreate on, adds the player's level and pushes the analytics event, so it has to
 * exist before the first broadcast.
 */
#include "Game/Sales/FlashSaleTrackers.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Store/PurchaseButton.h"
#include "Game/Trackers/EventBuilder.h"

namespace Tracking {
namespace {

// A player now on main level 12 counts as having won 11.
std::string LevelsWon() {
    return ScriptExtension::ConvertToLevelFormat(Game::GlobalProperty::CurrentMainLevel() - 1, 3);
}

// The banner must already contain its purchase button. Both handlers keep their own copy of send,
// and with it the names captured in Watch.
void ReportPurchases(Object& banner, const std::function<void(const char* action)>& send) {
    IAP::PurchaseButton& button = *banner.GetInChildren<IAP::PurchaseButton>();
    button.onPurchaseStarted.Add([send](const std::string&, const std::string&) { send("ClickBuy"); });
    button.onPurchaseComplete.Add([send](const std::string&, const std::string&) { send("BuySuccess"); });
}

}  // namespace

void FlashSaleBelowPopUpTracker::Watch(Object& banner) {
    // The banner must already sit under a panel, whose name is reported. Both names are copied
    // now, for use when a purchase happens later.
    const auto send = [pack = banner.name, popUp = banner.GetInParents<UI::Panel>()->Root().name](const char* action) {
        Messenger::Broadcast<EventKey::SendFlashSaleBelowPopUpTracker>(action, pack, popUp);
    };
    send("Show");
    ReportPurchases(banner, send);
}

void FlashSaleBelowPopUpTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendFlashSaleBelowPopUpTracker>(
        this, [](const std::string& action, const std::string& pack, const std::string& popUp) {
            EventBuilder::Create("SaleBelowPopup")
                .Add("Action", action)
                .Add("Pack", pack)
                .Add("PopUp", popUp)
                .Add("Level", LevelsWon())
                .Push();
        });
}

void FlashSalePopUpTracker::Watch(Object& banner) {
    ReportPurchases(banner, [pack = banner.name](const char* action) {
        Messenger::Broadcast<EventKey::SendFlashSalePopUpTracker>(action, pack);
    });
}

void FlashSalePopUpTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendFlashSalePopUpTracker>(this, [](const std::string& action,
                                                                         const std::string& pack) {
        EventBuilder::Create("SalePopupHome").Add("Action", action).Add("Pack", pack).Add("Level", LevelsWon()).Push();
    });
}

}  // namespace Tracking
