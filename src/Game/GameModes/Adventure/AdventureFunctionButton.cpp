/*
 * Decides how the adventure mode is offered outside its own levels: on the home screen and on the
 * main win card. Both follow the progress handler's lock state, the home button by asking it
 * directly and the card's strip through the shared state check.
 */
#include "Game/GameModes/Adventure/AdventureFunctionButton.h"

#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Basics.h"
#include "Game/Puzzle/Flow/Controller.h"

Task<int> UI::Group::StateCheckAdventureEndGame::CheckState() {
    co_return (co_await Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure)).isLocked ? 1 : 0;
}

Look::ButtonWidget AdventureFunctionButton::AddToWinCard(Object& card) {
    using namespace Game::Adventure;
    using UI::Group::ObjectActiveHandler;
    const auto strip =
        Look::PriceButton(card, "Adventure", "adventure/icon", "", Look::Tone::Teal, {Look::Size::Content, 130})
            .Hidden();
    // Past the last world there is no title to look up, so the strip gets no handler and stays
    // hidden.
    if (const Game::LevelSession next = Game::Controller::GetCurrentSession(Game::EGameMode::Adventure);
        next.World < TotalWorlds()) {
        strip.label->SetText(fmt::format("{}: {}", WorldAt(next.World).title, AreaName(next.Level)));
        card.Add<ObjectActiveHandler>(ObjectActiveHandler::GroupType::AdventureButton,
                                      std::vector{UI::Group::GroupButton{{strip}}});
    }
    return strip;
}

Task<> AdventureFunctionButton::Check() {
    // The check starts anew each time the button is enabled, so a wait left from before must end
    // when it is disabled.
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure), WhileEnabled());
    isLastLevel = progress.isLastLevel;
    // Finishing the last area counts as open, since the button then leads to the mode's own panel
    // and not to a next area.
    ShowLock(isLastLevel || !progress.isLocked, fmt::format("Level {}", progress.UnlockLevelOf(progress.progress)));
}

void AdventureFunctionButton::OnSelected() {
    isLastLevel ? AdventureModePanel::Open() : AdventureMapPreviewPanel::OfferNextArea().Forget();
}

void AdventureFunctionButton::OnFailed() {
    AdventureModePanel::PlayNormal();
}
