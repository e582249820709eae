/*
 * Registers the one-stroke mode: its levels, its game screen and the template of its controller.
 * The screen has a key of its own, so the shared `GamePanel` can be given other HUD parts here.
 * The controller opens it by that same key.
 */
#include "Game/GameModes/OneLine/OneLine.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/OneLine/OneLineGameTut.h"
#include "Game/GameModes/OneLine/OneLineLevelSpawner.h"
#include "Game/GameModes/OneLine/OneLineLogicHandler.h"
#include "Game/GameModes/OneLine/ScreenKeys.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game::OneLine {

class OneLineGameController final : public ChallengeGameController {
    Task<> ShowGamePanel() override { co_await UI::PanelManager::Open<GamePanel>(UI::Key::OneLine_GamePanel); }
};

void Register() {
    OneLineLevelSpawner::RegisterLevels();
    UI::RegisterScreen<GamePanel>(UI::Key::OneLine_GamePanel,
                                  HudParts{.actions = {EGameAction::Replay, EGameAction::SkipLevel},
                                           .showsRounds = false,
                                           .countsBlocks = false,
                                           .offersSkip = false});
    Assets::RegisterTemplate("GameMode/OneLineGameController.prefab", [](Object& root) {
        // The object is inactive while it is put together, so the controller has its tutorial,
        // spawner and logic beside it before it is activated.
        root.SetActive(false);
        // The controller keeps a reference to the tutorial, which lives on the same object.
        root.Add<OneLineGameController>().gameTut = root.Add<OneLineGameTut>();
        root.Add<ActionReceiver>();
        root.Add<OneLineLevelSpawner>();
        root.Add<OneLineLogicHandler>();
    });
}

}  // namespace Game::OneLine
