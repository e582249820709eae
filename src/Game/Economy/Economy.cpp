/*
 * Registers the economy's screens and places its helpers in the start and home scenes. The start
 * scene gets the saving that lasts for the whole run, the home scene what is settled or checked on
 * each visit. Opening a panel by its key relies on the registration here.
 */
#include "Game/Economy/Economy.h"

#include "Game/Economy/AutoSaveHandler.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Economy/HomeGrants.h"
#include "Game/Economy/MoreLifePanel.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/SaveNotices.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Economy/SessionTracker.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Economy/TicketExchange.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"

void Economy::Register() {
    SessionTracker::Forget();
    Game::RewardHandler::RegisterTokens();
    UI::RegisterScreen<RewardPanel>(UI::Key::RewardPanel, "Your Rewards!");
    UI::RegisterScreen<IAPBonusRewardPanel>(UI::Key::IAPBonusRewardPanel, "Purchase Bonus!");
    UI::RegisterScreen<QuickRewardViewPopUp>(UI::Key::QuickRewardViewPopUp);
    UI::RegisterScreen<ShopPanel>(UI::Key::ShopPanel);
    UI::RegisterScreen<MoreLifePanel>(UI::Key::MoreLifePanel);
    UI::RegisterScreen<CoinOfferPanel>(UI::Key::CoinOfferPanel);
    UI::RegisterScreen<TicketExchangePanel>(UI::Key::TicketExchangePanel);
    // AutoSaveHandler keeps this root across scenes, so the SaveFailureNotice beside it stays as
    // well.
    Scenes::Place(SceneKey::START, "AutoSave", [](Object& root) {
        root.Add<AutoSaveHandler>();
        root.Add<SaveFailureNotice>();
    });
    // Created anew with each home load, so what must happen only once needs its own marker, such
    // as IsCheckedIn.
    Scenes::Place(SceneKey::MENU, "Economy", [](Object& root) {
        root.Add<UnclaimRewardHandler>();
        root.Add<SessionTracker>();
        root.Add<DailyCheckInHandler>();
        root.Add<DailyGiftCheckInHandler>();
        root.Add<SubscriptionChecker>();
        root.Add<EventGiftHandler>();
        root.Add<VipBonusTimeRewardHandler>();
        root.Add<TicketExchange>();
        root.Add<KeptSaveNotice>();
    });
}
