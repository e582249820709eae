/*
 * Carries a level through preparation, play, restart and removal. Two cancellation sources mark
 * its spans: the round's ends with a win or loss, the attempt's only when the level is restarted,
 * left or disabled. `Restart` and `ReplayLevel` both go through `Rebuild`, which ends the attempt,
 * prepares again behind the curtain and then starts play.
 */
#include "Game/Puzzle/Flow/GameController.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"

namespace Game {
namespace {
constexpr float AnnounceAfterSeconds = 1;
}

void GameController::OnStart() {
    // `Controller` answers this message by calling `Initialize`, so nothing is prepared until the
    // delay is over.
    announcing.Start(AnnounceAfterSeconds, [this] { Messenger::Broadcast<EventKey::OnGameLoaded>(*this); });
}

Task<> GameController::Initialize(std::shared_ptr<LevelSession> session) {
    if (Time::Scale() != 1) {
        co_await WaitUntil([] { return Time::Scale() == 1; }, WhileEnabled());
    }
    // Set first, since `LoadEvent` and `PrepareLevel` in derived classes work with the session.
    Session = session;
    LoadEvent();
    co_await PrepareLevel();
    // Not awaited, so the caller can open the curtain while the opening plays.
    StartBattle().Forget();
}

void GameController::LoadEvent() {
    Messenger::AddListener<EventKey::OnGamePaused>(this, &GameController::OnGamePaused);
}

void GameController::OnGamePaused(bool isPaused) {
    if (currentLevelTimer) {
        currentLevelTimer->isPaused = isPaused;
    }
}

Task<> GameController::InitializeLevel(std::string /*startPlace*/) {
    UI::PanelManager::Instance->CloseAll();
    return {};
}

Task<> GameController::PrepareLevel() {
    attempt.Restart();
    Messenger::Broadcast<EventKey::OnLevelPrepared>();
    Session->CurrentLevel = Session->Level;
    return {};
}

void GameController::OpenRound() {
    isFinished = isLost = false;
    round.Restart();
}

Task<> GameController::Finish() {
    isFinished = true;
    round.Cancel();
    return {};
}

Task<> GameController::Lose(ELoseReason /*reason*/) {
    isFinished = isLost = true;
    // The attempt's token stays valid, so work bound to it can go on after the loss.
    round.Cancel();
    return {};
}

void GameController::EndAttempt() {
    isFinished = true;
    round.Cancel();
    attempt.Cancel();
}

Task<> GameController::Restart(int subLevel) {
    return Rebuild([this, subLevel] {
        Session->SubLevel = subLevel;
        return Task<>();
    });
}

Task<> GameController::ReplayLevel() {
    // Sent before the round is reset, so listeners see the one that was given up.
    Messenger::Broadcast<EventKey::OnGameFinished>(*Session, false, ELoseReason::Replay);
    return Rebuild([this] {
        Session->SubLevel = 0;
        return InitializeLevel("replay");
    });
}

Task<> GameController::Rebuild(std::function<Task<>()> setUp) {
    EndAttempt();
    ClearTimer();
    co_await Controller::GoHomeOnFailure(PrepareBehindCurtain(setUp));
    co_await StartBattle();
}

Task<> GameController::PrepareBehindCurtain(std::function<Task<>()> setUp) {
    // Bound to the object's life, because `Rebuild` has just cancelled the attempt and its token
    // would stop this wait at once.
    co_await Engine::WithCancellation(Transitioner::Controller::Instance().Trigger(gameModeData->color), WhileAlive());
    co_await setUp();
    co_await PrepareLevel();
    Transitioner::Controller::Instance().Release().Forget();
}

void GameController::Destroy() {
    EndAttempt();
    // The spawner is looked up among the children, so the maps go before the root does.
    LevelSpawner().DestroyAll();
    Messenger::Broadcast<EventKey::OnGameDestroy>();
    Root().Destroy();
}

}  // namespace Game
