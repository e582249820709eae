/*
 * Tells the player which main level unlocks the next pack and passes the answer back to whoever
 * opened the screen. SetUp stores the callback and shows the screen; PlayNow and Close both end in
 * Answer, with true and false.
 */
#include "Game/Screens/Level/NormalModeRedirectPanel.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"

void NormalModeRedirectPanel::SetUp(Game::EGameMode gameMode, std::function<void(bool)> answered) {
    onAction = std::move(answered);
    // Not awaited: the screen may open before the progress has arrived, and the sentence is filled
    // in then.
    ShowUnlockLevel(gameMode).Forget();
    playLevelText->SetText("Level " +
                           ScriptExtension::ConvertToLevelFormat(Game::GlobalProperty::CurrentMainLevel(), 3));
    Show();
}

Task<> NormalModeRedirectPanel::ShowUnlockLevel(Game::EGameMode gameMode) {
    const auto progress =
        co_await Engine::WithCancellation(Game::ChallengeModeProgressHandler::GetProgress(gameMode), WhileAlive());
    // A player with no progress in the mode is told the level for tier 0, others the one for
    // `maxTier`.
    text->SetText(fmt::format("Finish level {} in Tormelks Mode to unlock the next pack",
                              progress.UnlockLevelOf(progress.progress == 0 ? 0 : progress.maxTier)));
}

void NormalModeRedirectPanel::Layout() {
    const auto card = Look::PopUp(*this, "Pack Locked");
    Look::Showcase(card, "icons/lock");
    text = Look::Paragraph(card, "");
    playLevelText = Look::PriceButton(card, "PlayNow", "icons/play", "")
                        .Pulsing()
                        .OnClick(this, &NormalModeRedirectPanel::PlayNow)
                        .label;
    Look::TextButton(card, "Skip", "Later").OnClick(this, &NormalModeRedirectPanel::Close);
}

void NormalModeRedirectPanel::PlayNow() {
    // Taps during the closing animation must not start the main mode again.
    if (!IsHiding()) {
        Answer(true);
        Game::Controller::StartMainMode().Forget();
    }
}

void NormalModeRedirectPanel::Answer(bool plays) {
    // The base method by name, since this class's own Close calls Answer and would recurse.
    Panel::Close();
    // Emptied before the call, so that a Close from within the callback cannot report a second
    // answer.
    Invoke(std::exchange(onAction, {}), plays);
}
