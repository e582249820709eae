#include "Game/GameModes/Adventure/AdventureFunctionButton.h"

#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/ChallengeModeProgress.h"

Task<> AdventureFunctionButton::Check() {
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure), WhileEnabled());
    isLastLevel = progress.isLastLevel;
    ShowLock(isLastLevel || !progress.isLocked, fmt::format("Level {}", progress.UnlockLevelOf(progress.progress)));
}

void AdventureFunctionButton::OnSelected() {
    isLastLevel ? AdventureModePanel::Open() : AdventureMapPreviewPanel::OfferNextArea().Forget();
}

void AdventureFunctionButton::OnFailed() {
    AdventureModePanel::PlayNormal();
}
