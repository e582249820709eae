/*
 * Registers what the ReradAro mode is built from: its bolt and map templates, its level files, its
 * game screen, and the controller object with the components that run a round. It also holds the
 * mode's hint, which points the hand at a bolt that has a hole waiting for it, and ends at a tap
 * on any bolt or when a level is prepared.
 */
#include "Game/GameModes/ReradAro/ReradAro.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"
#include "Game/GameModes/ReradAro/ReradAroRules.h"
#include "Game/GameModes/ReradAro/ScreenKeys.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/Puzzle/Board/BuildMap.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Tutorials/GameTut.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game {
namespace {

using Level::ReradAroLevelMapSO;
using ReradAro::ReradAroLevelMap;

class ReradAroGameController final : public ChallengeGameController {
    Task<> ShowGamePanel() override { co_await UI::PanelManager::Open<GamePanel>(UI::Key::ReradAro_GamePanel); }
};

using ReradAroLevelSpawner = AssetLevelSpawner<ReradAroLevelMapSO, ReradAroLevelMap>;

/// Points at a bolt that the open tray wants, until any bolt is tapped.
class ReradAroGameTut final : public GameTut {
public:
    void SetUp(GameController& controller, Action whenFinished) override {
        // Clears the tap listener of an earlier run. It comes before the base SetUp(), so that it
        // does not end the run being set up.
        Complete();
        GameTut::SetUp(controller, std::move(whenFinished));
        Start().Forget();
    }

private:
    Task<> Start() {
        co_await FetchHand();
        // The cast throws on any other kind of map, so this hint belongs on this mode's controller
        // only.
        const auto& map = dynamic_cast<ReradAroLevelMap&>(*gameController->LevelSpawner().CurrentLevelMap());
        const auto wanted = std::ranges::find_if(map.bolts, [&](const Ref<Bolt>& bolt) {
            return map.trayHandler->FindAvailableHole(*bolt) && !ReradAroLevelMap::IsStuck(*bolt);
        });
        // With no such bolt nothing is pointed at, but the listeners below are still added.
        if (wanted != map.bolts.end()) {
            PointAt((*wanted)->Root().Position());
        }
        Bolt::onSelected.Add(this, [this](Bolt&) { Complete(); });
        Messenger::AddListener<EventKey::OnLevelPrepared>(this, [this] { Complete(); });
    }

    void Complete() override {
        // Complete() can run more than once, from SetUp(), a tap or a prepared level, so it has to
        // work with no listener added too.
        Bolt::onSelected.RemoveAll(this);
        GameTut::Complete();
    }
};

}  // namespace

void ReradAro::Register() {
    Assets::RegisterTemplate(ReradAro_Bolt::Address, [](Object& root) { root.Add<ReradAro_Bolt>().Layout(); });
    Assets::RegisterTemplate(ReradAroLevelMapSO::BaseMap, [](Object& root) { root.Add<ReradAroLevelMap>().Layout(); });
    Assets::RegisterFolder<ReradAroLevelMapSO>("levels/trays", Level::LevelMapSO::AddressFormat,
                                               ReradAroLevelMapSO::Parse);
    Assets::RegisterTemplate("GameMode/ReradAroGameController.prefab", [](Object& root) {
        // Switched off before the first component is added, so that a half-built controller is
        // never active.
        root.SetActive(false);
        root.Add<ReradAroGameController>().gameTut = root.Add<ReradAroGameTut>();
        root.Add<ActionReceiver>();
        root.Add<ReradAroLevelSpawner>();
        root.Add<ObjectSelectionHandler>();
        root.Add<ReradAroGameLogicHandler>();
    });
    UI::RegisterScreen<GamePanel>(UI::Key::ReradAro_GamePanel,
                                  HudParts{.actions = {EGameAction::Replay, EGameAction::SkipLevel},
                                           .showsRounds = false,
                                           .countsBlocks = false,
                                           .offersSkip = false});
}

}  // namespace Game
