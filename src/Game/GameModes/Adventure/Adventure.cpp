/*
 * Makes the adventure mode known to the rest of the game: its templates, level data, screens, lock
 * check and home button. Nothing is built here. `Register` stores builders and parsers under
 * addresses and keys, and the objects come into being when other code asks for them. It has to run
 * before the first such request.
 */
#include "Game/GameModes/Adventure/Adventure.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureEndGamePanel.h"
#include "Game/GameModes/Adventure/AdventureFunctionButton.h"
#include "Game/GameModes/Adventure/AdventureGameController.h"
#include "Game/GameModes/Adventure/AdventureHud.h"
#include "Game/GameModes/Adventure/AdventureKeyPanel.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/IslandView.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/GameModes/Adventure/ScreenMoveHandler.h"
#include "Game/GameModes/Adventure/Veil.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Puzzle/Board/BuildMap.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Screens/Home/HomePanel.h"

namespace Game::Adventure {
namespace {

using Level::AdventureLevelMapSO;
using Level::LevelMapSO;
using AdventureLevelSpawner = AssetLevelSpawner<AdventureLevelMapSO, AdventureLevelMap>;

// Puts together the object that runs an adventure level. The spawner among its components is the
// one typed for areas and their maps, which ties this controller to the adventure data.
void BuildController(Object& root) {
    // Switched off before the first component goes on, so that none of them starts work on a
    // half-built object. Switching it on is left to the code that uses the template.
    root.SetActive(false);
    root.Add<AdventureGameController>();
    root.Add<ActionReceiver>();
    root.Add<AdventureLevelSpawner>();
    root.Add<Tormelk::ObjectSelectionHandler>();
    root.Add<ScreenMoveHandler>();
}

// Gives a world its own veil, island and border templates. The builders run long after the loop in
// `Register` has ended, so each holds its world number by value.
void RegisterWorld(int world) {
    Assets::RegisterTemplate(fmt::format(VeilZone::VeilObjAddress, world),
                             [world](Object& root) { root.Add<Veil>().Layout(ToneOf(world)); });
    Assets::RegisterTemplate(fmt::format(IslandView::Address, world),
                             [world](Object& root) { root.Add<IslandView>().Layout(world); });
    // The border is addressed by the world's title, where the veil and island go by number. Two
    // worlds therefore can't share a title, and renaming one changes this address.
    Assets::RegisterTemplate(fmt::format(AdventureLevelMap::BorderBackgroundAddress, WorldAt(world).title),
                             [world](Object& root) { root.Add<AdventureBorderBackground>().Layout(GroundOf(world)); });
}

}  // namespace

void Register() {
    Assets::RegisterTemplate("GameMode/AdventureGameController.prefab", BuildController);
    Assets::RegisterTemplate(AdventureLevelMapSO::BaseMap,
                             [](Object& root) { root.Add<AdventureLevelMap>().Layout(); });
    // Boards and areas share one address format. What sets them apart is the asset type and the
    // parser given with each folder.
    Assets::RegisterFolder<LevelMapSO>("levels/adventure/boards", LevelMapSO::AddressFormat, LevelMapSO::Parse);
    Assets::RegisterFolder<AdventureLevelMapSO>("levels/adventure/areas", LevelMapSO::AddressFormat,
                                                AdventureLevelMapSO::Parse);
    // Runs over the world list, so a world added there gets its templates without a change here.
    for (int world = 0; world < Worlds().TotalWorld(); ++world) {
        RegisterWorld(world);
    }

    // Screens are opened by these keys. `AdventureGameController` asks for `Adventure_GamePanel`
    // as a plain `GamePanel`, so it is the key that selects the adventure version.
    UI::RegisterScreen<Adventure_GamePanel>(UI::Key::Adventure_GamePanel);
    UI::RegisterScreen<Adventure_LosePanel>(UI::Key::Adventure_LosePanel);
    UI::RegisterScreen<AdventureKeyPanel>(UI::Key::AdventureKeyPanel);
    UI::RegisterScreen<AdventureMapPreviewPanel>(UI::Key::AdventureMapPreviewPanel);
    UI::RegisterScreen<AdventureModePanel>(UI::Key::AdventureModePanel);
    UI::RegisterScreen<AdventureNewLevelPanel>(UI::Key::AdventureNewLevelPanel);
    UI::RegisterScreen<AdventureEndGamePanel>(UI::Key::AdventureEndGamePanel);
    using UI::Group::ObjectActiveHandler;
    // One check serves every button group of this type: the pair on the area's win screen and the
    // strip on the main win card.
    ObjectActiveHandler::stateChecks[ObjectActiveHandler::GroupType::AdventureButton] =
        std::make_shared<UI::Group::StateCheckAdventureEndGame>();
    HomePanel::AddButton<AdventureFunctionButton>(HomePanel::Side::Right, 20,
                                                  {.name = "Adventure",
                                                   .icon = "adventure/icon",
                                                   .caption = "Adventure",
                                                   .notice = NoticeIcon::NoticeType::AdventureNewLevel});
}

}  // namespace Game::Adventure
