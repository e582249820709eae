/*
 * Holds what a player sees around a daily round: the game panel, the rules with the tutorial step
 * that opens them, and the win panel. In the game and win panels `SetUp` fills labels that have to
 * exist by then, so the layout comes first. The tutorial step opens its pop-up, waits until it is
 * closed and then reports itself complete.
 */
#include "Game/GameModes/DailyChallenge/LevelScreens.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/DailyChallenge/ScreenKeys.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/LevelPause.h"

using Look::Text;
using Look::Tone;

void DailyChallengeGamePanel::SetUp(int day) {
    dayText->SetText(fmt::format("Day {}", day));
    Show();
}

void DailyChallengeGamePanel::Layout() {
    using enum Game::EGameAction;
    Object& screen = GamePanel::Layout(
        {.actions = {Replay, GetMoreTime}, .showsStage = false, .countsBlocks = false, .offersSkip = false});
    dayText = Look::Label(screen, "", Text::Title, {380, 100}).At(Anchor::Top, {0, -62});
    Look::Label(screen, Game::Controller::Instance->gameController->gameModeData->title, Text::Body, {380, 60})
        .At(Anchor::Top, {0, -142});
}

void DailyChallengeGameTutPanel::Layout() {
    const auto card = Look::PopUp(*this, "How to Play", {.ribbon = Tone::Orange});
    const auto example = Look::Well(card, {Look::Size::Content, 320});
    // Returns the washer, so that the bolt can be made its child. The red bolt thus sits on the
    // blue washer, and the arrow points out the move to the empty red one.
    const auto pin = [&](float x, Tone washer) {
        return Look::Icon(example, Look::Toned("daily/washer", washer), 220).At({x, 0});
    };
    Look::Icon(pin(-220, Tone::Blue), Look::Toned("daily/bolt", Tone::Red), 125);
    Look::Sway(Look::Icon(example, "one_line/arrow", 140));
    pin(220, Tone::Red);
    Look::Paragraph(card, "Move the bolts through the one free hole, until each sits on its own colour.", 3);
    Look::Button(card, "Ok", "Got it!", Tone::Green).OnClick(this, &DailyChallengeGameTutPanel::Close);
}

void DailyChallengeGameTut::SetUp(Game::GameController& controller, Action whenFinished) {
    // The base receives the callback before the rules open, since `ShowRules` ends in `Complete`.
    GameTut::SetUp(controller, std::move(whenFinished));
    ShowRules().Forget();
}

Task<> DailyChallengeGameTut::ShowRules() {
    const auto panel = co_await UI::PanelManager::Open<DailyChallengeGameTutPanel>(UI::Key::DailyChallengeGameTutPanel);
    // Held from the opening of the pop-up until it closes. The explicit release lets the clock go
    // before `Complete` hands over, and the guard covers a wait that ends in an exception.
    ScopeGuard pause = Game::LevelPause::Hold();
    co_await panel->WaitForClose();
    pause.Release();
    Complete();
}

void DailyChallengeEndGamePanel::SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> rewards) {
    WinPanel::SetUp(won, stars, std::move(rewards));
    levelText->SetText(fmt::format("Day {}", won.Level));
    // Assigned after the base's `SetUp`, so that this is the action that stays: the next button
    // loads the menu instead of another level.
    onNext = [] { Game::Controller::LoadMenuScene().Forget(); };
}

void DailyChallengeEndGamePanel::Layout() {
    AddButtons(AddCard("Challenge Done!"));
}

void DailyChallengeEndGamePanel::Multiply(int multiplier) {
    // A win without rewards is left alone, as `front` needs an element. With values 1 and 50 and a
    // multiplier of 3, the result is 3 and 50.
    if (!rewardPackages.empty()) {
        rewardPackages.front().value *= multiplier;
    }
}

void DailyChallengeEndGamePanel::OnShowReward() {
    constexpr int CountUpSteps = 20;
    WinPanel::OnShowReward();
    // The count runs on its own, so this method returns without waiting for it.
    CountUpFirstReward(CountUpSteps).Forget();
}
