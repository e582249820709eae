/*
 * A table of ways to reach the reward, life, coin and ticket screens, keyed by screen name. Each
 * entry starts a player at level 3 with chosen balances and then, where that is not enough, makes
 * the call that opens the screen. TicketExchangePanel needs no such call: starting with 160 gems
 * brings it up.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Economy/LifeService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Saves.h"
#include "support/Screens.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;
using Game::RewardHandler;

// Balances are written once the save is loaded and before the home screen is reached, so that it
// starts with them. Resources not named keep the save's amounts.
void StartWith(Driver& game, std::initializer_list<std::pair<EResource, int>> balances) {
    UntilSaveLoaded(game);
    game.Frames(2);
    for (const auto& [resource, amount] : balances) {
        PlayerSave().resourceData.Set(resource, amount);
    }
    StartAtLevel(game, 3);
}

const ScreenCases screens{
    {"RewardPanel",
     [](Driver& game) {
         StartWith(game, {});
         // Semicolons part the rewards and commas their fields; HammerToken leaves its third field
         // empty to give a fourth.
         RewardPanel::Open(
             RewardHandler::GetRewards(
                 "Coin,2500,HighLight;Ticket,12;UnlimitLife2Token,1,Minimize;HammerToken,3,,Bonus;HintToken,2"))
             .Forget();
     },
     "Claim"},
    {"IAPBonusRewardPanel",
     [](Driver& game) {
         StartWith(game, {});
         UI::PanelManager::Open<IAPBonusRewardPanel>(UI::Key::IAPBonusRewardPanel,
                                                     RewardHandler::GetRewards("Ticket,5"))
             .Forget();
     }},
    {"QuickRewardViewPopUp",
     [](Driver& game) {
         StartWith(game, {});
         Object& gift = UI::PanelManager::Instance->Root().AddChild("Gift").At({380, 300});
         QuickRewardViewPopUp::Open(RewardHandler::GetRewards("Coin,250;Ticket,2,Hidden;UndoToken,1"), gift);
     },
     "Close"},
    {"MoreLifePanel",
     [](Driver& game) {
         // With no life left, the HasLife question below is what opens the panel.
         StartWith(game, {{EResource::Life, 0}, {EResource::Coin, 125000}, {EResource::Ticket, 12}});
         Service::Get<LifeService>().HasLife({}, true);
     },
     "Close"},
    {"CoinOfferPanel",
     [](Driver& game) {
         StartWith(game, {});
         PlayerSave().subscriptionData.RegisterNewSubscription(DataManagement::ESubscription::UnlimitLife, 86400);
         CoinOfferPanel::OpenOfferOrShop();
     },
     "Decline"},
    {"TicketExchangePanel", [](Driver& game) { StartWith(game, {{EResource::Gem, 160}}); }, "Ok"},
};

}  // namespace
