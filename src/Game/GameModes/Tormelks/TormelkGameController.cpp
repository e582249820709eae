/*
 * Pays out the main mode's levels, shows their end screen and registers the template that the
 * controller is built from. GrantReward fills endGameRewards and ShowEndGame passes that list to
 * the screen, so the rewards must be granted before the screen opens.
 */
#include "Game/GameModes/Tormelks/TormelkGameController.h"

#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Tormelks/BlockCounter.h"
#include "Game/GameModes/Tormelks/TormelkLevelSpawner.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Tutorials/NormalGameTut.h"
#include "Game/Screens/EndGame/EndGamePanel.h"
#include "Game/Screens/EndGame/ScreenKeys.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Game/Screens/Hud/ScreenKeys.h"

namespace Game {
using DataManagement::EResource;

Task<> TormelkGameController::ShowGamePanel() {
    co_await UI::PanelManager::Open<GamePanel>(UI::Key::GamePanel);
}

void TormelkGameController::GrantReward() {
    endGameRewards = LevelRewards();
    if (GlobalProperty::EventPassEnable()) {
        // Register puts the counter on this same object. Won rounds with 10, 12 and 8 collected
        // blocks give 30 event tokens.
        const int blocks = Root().Require<BlockCounter>().totalCollectedBlock;
        endGameRewards.push_back(Reward::Of(EResource::EventToken, blocks));
    }
    // Screw tokens stay if either the season pass or the season missions are on. They are removed
    // before AddUnclaimed, so that neither it nor the end screen receives them.
    if (!GlobalProperty::SeasonPassEnable() && !GlobalProperty::SeasonMission_Enable()) {
        std::erase_if(endGameRewards,
                      [](const Reward& reward) { return reward.item->resourceType == EResource::ScrewToken; });
    }
    AddUnclaimed(endGameRewards);
    // Granted directly and not through endGameRewards, so this token is not in the list given to
    // the end screen.
    RewardHandler::Grant(EResource::GiftToken, 1, true);
}

Task<> TormelkGameController::ShowEndGame() {
    const auto screen =
        co_await UI::PanelManager::Open<EndGamePanel>(UI::Key::EndGamePanel, *Session, Stars, endGameRewards);
    // The screen may outlive the controller, hence the test.
    screen->onNext = [self = Ref(this)] {
        if (self) {
            self->ContinueNextLevel().Forget();
        }
    };
}

void Tormelks::Register() {
    Assets::RegisterTemplate("GameMode/TormelkGameController.prefab", [](Object& root) {
        root.SetActive(false);
        root.Add<TormelkGameController>().gameTut = root.Add<NormalGameTut>();
        root.Add<BlockCounter>();
        root.Add<ActionReceiver>();
        root.Add<TormelkLevelSpawner>();
        root.Add<Tormelk::ObjectSelectionHandler>();
        // The board is built after the curtain has closed; its picture, the largest, is read meanwhile.
        Board::Picture().Prepare();
    });
}

}  // namespace Game
