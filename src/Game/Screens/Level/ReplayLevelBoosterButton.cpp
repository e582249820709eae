/*
 * Offers a restart of the level for one kind of payment, chosen when the component is created. The
 * payment row reports back to `ReplayLevel` when paid and to `OnFailed` when not. A paid restart
 * goes through an advertisement notice before the screen closes and the level begins again.
 */
#include "Game/Screens/Level/ReplayLevelBoosterButton.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/MoreLifePanel.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/EBooster.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Common/Notices.h"

using DataManagement::EResource;

void ReplayLevelBoosterButton::Layout() {
    Look::LeftLabel(Root(), "Restart the level", Look::Text::CardBody, {330, 150}).At({-180, 0});
    payments = Game::PaymentRow::Build(Root(), "replay_level").At({180, 0});
}

int ReplayLevelBoosterButton::Fee() {
    return ConfigValue("ReplayFee", "1").GetUsableInt(0);
}

void ReplayLevelBoosterButton::OnCreate() {
    const int fee = Fee();
    const bool hasLives = Game::PurchaseHandler::IsValid(EResource::Life, fee);
    // With a fee of 1, a player with a life is asked for 1 life and a player with none for 1
    // advertisement.
    payments->Add(hasLives ? EPaymentMethod::Life : EPaymentMethod::Ad, hasLives ? fee : 1,
                  std::bind_front(&ReplayLevelBoosterButton::ReplayLevel, this), [this](EResource) { OnFailed(); });
}

void ReplayLevelBoosterButton::ReplayLevel(EResource resource) {
    // Stored ahead of the advertisement, so that ending the game during it does not lose the
    // resource data.
    PlayerSave().resourceData.Save();
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>("ReplayLevelPopup");
    Messenger::Broadcast<EventKey::SendPlayBoosterTracker>(EBooster::ReplayLevel, resource);
    const Ref<Game::GameController> level = Game::Controller::Instance->gameController;
    // Both references are tested again inside, as the screen or the level may be gone once the
    // callback runs.
    Game::Controller::ShowAdWithNotice([level, screen = Ref(Root().GetInParents<UI::Panel>())] {
        if (screen) {
            screen->Close();
        }
        if (level) {
            level->ReplayLevel().Forget();
        }
    });
}

void ReplayLevelBoosterButton::OnFailed() {
    QuickNoticePopUp::Open("Heart depleted");
    UI::PanelManager::Open<MoreLifePanel>(UI::Key::MoreLifePanel).Forget();
}
