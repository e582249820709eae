#include "Game/GameModes/OneLine/OneLine.h"

#include "Game/Frameworks/UIHandler/Key.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/OneLine/Figure.h"
#include "Game/GameModes/OneLine/OneLineGameTut.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/GameModes/OneLine/OneLineLogicHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game::OneLine {

class OneLineGameController final : public ChallengeGameController {
    Task<> ShowGamePanel() override { co_await UI::PanelManager::Open<GamePanel>(UI::Key::OneLine_GamePanel); }
};

void Register() {
    TemplateLevelSpawner::RegisterLevels("levels/oneline", [](const Json& json) -> Engine::Template {
        return [figure = Figure::Parse(json)](Object& root) { root.Add<OneLineLevelMap>().Layout(figure); };
    });
    UI::RegisterScreen<GamePanel>(UI::Key::OneLine_GamePanel,
                                  HudParts{.actions = {EGameAction::Replay, EGameAction::SkipLevel},
                                           .showsRounds = false,
                                           .countsBlocks = false,
                                           .offersSkip = false});
    Assets::RegisterTemplate("GameMode/OneLineGameController.prefab", [](Object& root) {
        root.SetActive(false);
        root.Add<OneLineGameController>().gameTut = root.Add<OneLineGameTut>();
        root.Add<ActionReceiver>();
        root.Add<TemplateLevelSpawner>();
        root.Add<OneLineLogicHandler>();
    });
}

}  // namespace Game::OneLine
