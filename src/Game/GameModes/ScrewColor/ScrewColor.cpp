/*
 * Registers the nut, the boards, the mode's controller and its game screen under their addresses,
 * so that the rest of the game can build them by address. The controller opens the screen with the
 * same key that the screen is registered under. That screen takes the common game panel with three
 * of its parts turned off, and adds a bottom row with the colour counters and a replay button.
 */
#include "Game/GameModes/ScrewColor/ScrewColor.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/ScrewColor/ScreenKeys.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/GameModes/ScrewColor/ScrewStackView.h"
#include "Game/Look/Basics.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "Game/Screens/Hud/ActionButton.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game::ScrewColor {
namespace {

class ScrewColorGameController final : public ChallengeGameController {
    Task<> ShowGamePanel() override { co_await UI::PanelManager::Open<GamePanel>(UI::Key::ScrewColor_GamePanel); }
};

/// Each board is a template of its own.
using ScrewColorLevelSpawner = TemplateLevelSpawner;

class ScrewColor_GamePanel final : public GamePanel {
public:
    void Layout() {
        Object& screen = GamePanel::Layout({.showsRounds = false, .countsBlocks = false, .offersSkip = false});
        const auto bar = Look::Row(screen, 12).At(Anchor::Bottom, {0, 108});
        bar.Add<ScrewStackViewHandler>().Layout();
        ActionButton::Build(bar, EGameAction::Replay);
    }
};

}  // namespace

void Register() {
    Assets::RegisterTemplate(Nut::Address, [](Object& root) { root.Add<Nut>().Layout(); });
    TemplateLevelSpawner::RegisterLevels("levels/nuts", ScrewColorLevelMap::Template);
    Assets::RegisterTemplate("GameMode/ScrewColorGameController.prefab", [](Object& root) {
        // The object is off while its components are added, so they are all present by the time it
        // is switched on.
        root.SetActive(false);
        root.Add<ScrewColorGameController>();
        root.Add<ActionReceiver>();
        root.Add<ScrewColorLevelSpawner>();
        root.Add<Tormelk::ObjectSelectionHandler>();
    });
    // ScrewStackView::FlyIn takes its tokens from the pool under this name and tints each one, so
    // a single registration serves every colour.
    ResourceToken::Register(ScrewStackView::Token, {.sprite = "colours/bolt0", .strayOffset = 0.3f});
    UI::RegisterScreen<ScrewColor_GamePanel>(UI::Key::ScrewColor_GamePanel);
}

}  // namespace Game::ScrewColor
