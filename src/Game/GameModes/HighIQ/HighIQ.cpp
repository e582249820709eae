/*
 * Registers what the mode consists of: the template of its level map, its folder of levels and the
 * template of its controller. The pieces on the controller's object come from other modes and the
 * main game; only the map and the controller are special here. The map changes how a board looks,
 * and the controller which screen key it opens.
 */
#include "Game/GameModes/HighIQ/HighIQ.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/HighIQ/ScreenKeys.h"
#include "Game/GameModes/Tormelks/TormelkLevelSpawner.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game::Level {

// A normal level map whose board object is switched off once the level is built.
class HighIQLevelMap final : public NormalLevelMap {
public:
    Task<> CreateFromData(Asset<LevelMapSO> map) override {
        // The board is looked up only after the base has finished building. A map without one is
        // accepted, and a board that is found stays in the tree, merely inactive.
        co_await NormalLevelMap::CreateFromData(map);
        if (Object* board = Root().Find(Board_Key)) {
            board->SetActive(false);
        }
    }
};

}  // namespace Game::Level

namespace Game::OneLine {

class HighIQGameController final : public ChallengeGameController {
    Task<> ShowGamePanel() override { co_await UI::PanelManager::Open<GamePanel>(UI::Key::HighIQ_GamePanel); }
};

}  // namespace Game::OneLine

void Game::HighIQ::Register() {
    using Level::LevelMapSO;
    Assets::RegisterTemplate("HighIQLevelBase", [](Object& root) { root.Add<Level::HighIQLevelMap>().Layout(); });
    Assets::RegisterFolder<LevelMapSO>("levels/highiq", LevelMapSO::AddressFormat, LevelMapSO::Parse);
    Assets::RegisterTemplate("GameMode/HighIQGameController.prefab", [](Object& root) {
        // Switched off before the first component is added, so the set is complete by the time the
        // object is activated.
        root.SetActive(false);
        root.Add<OneLine::HighIQGameController>();
        root.Add<ActionReceiver>();
        root.Add<TormelkLevelSpawner>();
        root.Add<Tormelk::ObjectSelectionHandler>();
    });
}
