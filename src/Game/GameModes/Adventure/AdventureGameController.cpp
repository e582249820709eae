/*
 * Connects the level flow to the adventure screens and decides what follows a win. The three
 * `Show` methods open the panels, and the end screen gets `GoOn` as its next step. From there the
 * player sees a new island if one was reached, then the offer of the next area, or else goes home.
 */
#include "Game/GameModes/Adventure/AdventureGameController.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureEndGamePanel.h"
#include "Game/GameModes/Adventure/AdventureHud.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"

namespace Game {

namespace Adventure {
namespace {

void GoHome() {
    Controller::LoadMenuScene().Forget();
}

// Reads the progress afresh, since the win has moved it on.
Task<> GoOn() {
    const ChallengeModeProgress progress = co_await ChallengeModeProgressHandler::GetProgress(EGameMode::Adventure);
    if (progress.isNextPackLocked || progress.isLastLevel) {
        co_return GoHome();
    }
    // Compares the next area's world with that of the area just won. If area 10 opened world 1, a
    // progress of 10 would compare worlds 1 and 0 and show the new island.
    if (const int world = Controller::WorldOf(progress.progress); world != Controller::WorldOf(progress.progress - 1)) {
        const auto island =
            co_await UI::PanelManager::Open<AdventureNewLevelPanel>(UI::Key::AdventureNewLevelPanel, world);
        // Opening ends once the panel is up, so its closing needs a wait of its own. Without it
        // the offer would appear on top of the island.
        co_await island->WaitForClose();
    }
    co_await AdventureMapPreviewPanel::OfferNextArea(GoHome);
}

}  // namespace

Task<> AdventureGameController::ShowGamePanel() {
    co_await UI::PanelManager::Open<GamePanel>(UI::Key::Adventure_GamePanel);
}

Task<> AdventureGameController::ShowLosePanel() {
    co_await UI::PanelManager::Open<LosePanel>(UI::Key::Adventure_LosePanel, *Session);
}

Task<> AdventureGameController::ShowEndGame() {
    const auto screen = co_await UI::PanelManager::Open<AdventureEndGamePanel>(UI::Key::AdventureEndGamePanel, *Session,
                                                                               Stars, LevelRewards());
    // Set once the screen exists. It captures nothing, so it doesn't depend on this controller.
    screen->onNext = [] { GoOn().Forget(); };
}

}  // namespace Adventure
}  // namespace Game

void Adventure_LosePanel::Layout() {
    // The base builds the card and returns it, and the extra button is added to that.
    Look::PriceButton(LosePanel::Layout(), "AdventureHome", "adventure/icon", "Islands", Look::Tone::Teal)
        .OnClick(this, &Adventure_LosePanel::AdventureHome);
}

void Adventure_LosePanel::AdventureHome() {
    Leave("AdventurePanelLose", true, AdventureModePanel::OpenAtHome);
}
