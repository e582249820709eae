/*
 * Listens for game actions, sells the matching booster and starts it once paid. OnReceiveAction
 * filters the request, Sell runs the panel, and Run saves what must outlast the round and triggers
 * the booster. While Sell runs, isSelling turns further requests away, so two panels cannot stack.
 */
#include "Game/Puzzle/Boosters/ActionReceiver.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Board/Pin.h"
#include "Game/Puzzle/Boosters/BoardBoosters.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"
#include "Game/Puzzle/Boosters/BoosterPanel.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Screens/Common/Notices.h"

namespace Game {

void ActionReceiver::OnCreate() {
    gameController = Root().GetInParents<GameController>();
    Messenger::AddListener<EventKey::SendGameAction>(this, &ActionReceiver::OnReceiveAction);
}

void ActionReceiver::OnReceiveAction(EGameAction action, Component* additionalObject) {
    const BoosterOffer* offer = BoosterOffer::For(action);
    if (!offer || isSelling || !gameController->Session || gameController->isFinished) {
        return;
    }
    if (action == EGameAction::Undo && !UndoBooster::IsAvailable(*gameController)) {
        QuickNoticePopUp::Open("Not available");
    } else if (action == EGameAction::ShowHint && PlayerSave().propertyData.GetInt(HintKey()) != 0) {
        Run(*offer, nullptr);
    } else {
        Sell(offer, dynamic_cast<HoleSpot*>(additionalObject)).Forget();
    }
}

Task<> ActionReceiver::Sell(const BoosterOffer* offer, Ref<HoleSpot> hole) {
    const ScopeGuard selling = ScopeGuard::Raise(isSelling);
    // Taken before the panel loads, so that a panel arriving after the round's end is destroyed
    // instead of set up.
    const CancellationToken round = gameController->WhileRoundLasts();
    const auto panel = co_await UI::PanelManager::CreateAsync<BoosterPanel>(offer->panel);
    if (round.IsCancelled()) {
        panel->Destroy();
        co_return;
    }
    panel->SetUp(offer->shown, offer->token, [this, offer, hole, round] {
        if (!round.IsCancelled()) {
            Run(*offer, hole);
        }
    });
    co_await panel->WaitForClose();
}

void ActionReceiver::Run(const BoosterOffer& offer, Ref<HoleSpot> hole) {
    const std::shared_ptr<Booster> booster = Booster::GetBooster(*gameController, offer.booster);
    if (auto* unlocker = dynamic_cast<HoleUnlockBooster*>(booster.get())) {
        unlocker->targetHole = hole;
        const std::string& mapName = gameController->LevelSpawner().CurrentLevelMap()->Root().name;
        // Pin::StartsLocked reads this same key when the map is built again, which lets the hole
        // start open. Pin 7 of a map named L12 gives UnlockHole_L12_7, so renaming a map or
        // renumbering a pin loses the purchase.
        PlayerSave().propertyData.SetInt(Pin::UnlockKey(mapName, hole->data.id), 1);
    } else if (offer.booster == EBooster::Hint) {
        PlayerSave().propertyData.SetInt(HintKey(), 1);
    }
    booster->Trigger().Forget();
}

std::string ActionReceiver::HintKey() const {
    return fmt::format("Hint_{}_{}", gameController->Session->Level, gameController->Session->SubLevel);
}

}  // namespace Game
