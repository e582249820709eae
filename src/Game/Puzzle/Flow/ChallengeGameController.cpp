// How a level is prepared and a round is started. How they end is in LevelOutcome.cpp.
#include "Game/Puzzle/Flow/ChallengeGameController.h"

#include "Game/Ads/AdService.h"
#include "Game/Frameworks/GameConfig/EGameState.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/Tutorials/GameTut.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game {
namespace {

constexpr float FirstRoundDelaySeconds = 1;
constexpr float LaterRoundDelaySeconds = 0.5f;
constexpr float ZoomInPerFrame = 0.08f;

void DestroyHud() {
    if (GamePanel::Instance) {
        GamePanel::Instance->Destroy();
    }
}

}  // namespace

// `Clear` works on `Session`, which the base call sets, so it has to come second.
Task<> ChallengeGameController::Initialize(std::shared_ptr<LevelSession> session) {
    Sound::Controller::StopMusic();
    co_await GameController::Initialize(session);
    Clear();
}

void ChallengeGameController::LoadEvent() {
    GameController::LoadEvent();
    Messenger::AddListener<EventKey::LevelClear>(this, &ChallengeGameController::OnLevelClear);
    // Time is stored per round in whole seconds: 12.9 elapsed is kept as 12.
    Messenger::AddListener<EventKey::OnTimeUpdated>(this, [this](float, float elapsedTime) {
        Session->SetPlayTime(Session->SubLevel, static_cast<int>(elapsedTime));
    });
}

Task<> ChallengeGameController::InitializeLevel(std::string startPlace) {
    co_await GameController::InitializeLevel(startPlace);
    if (startPlace == "replay") {
        // Counted before the broadcast, so listeners already see the new number of retries.
        ++Session->retryCount;
    }
    Messenger::Broadcast<EventKey::OnLevelCreated>(*Session);
}

Task<> ChallengeGameController::PrepareLevel() {
    // The last attempt's preloading has been cancelled, but may still be finishing one map.
    if (!preloading.IsDone()) {
        co_await WaitUntil([this] { return preloading.IsDone(); }, WhileAlive());
    }
    co_await GameController::PrepareLevel();
    // Must follow the base call, which restarts the attempt: a token taken earlier would belong to
    // the attempt before.
    const CancellationToken token = WhileAttemptLasts();
    ClearTimer();
    DestroyHud();
    if (!Sound::Controller::Instance->GetMusicPlayer().IsPlaying()) {
        Sound::SoundData::Default().PlayGameTheme();
    }
    Session->ClearTime();
    isBoardCleared = false;
    // Clears the won and lost flags and issues a new round token, ahead of the work on the new
    // board.
    OpenRound();
    LevelSpawner().DestroyAll();
    Pool::GameObjectSpawner::Instance->Destroy(true);
    CameraController::Instance->SetPosition({});
    CameraController::Instance->SetSize(RestingCameraRatio);

    // Only the round about to be played is waited for. The later ones are built after the level
    // has been announced, and their task is kept so that the next preparation can wait for it.
    co_await BuildRound(Session->SubLevel, token);
    co_await LevelSpawner().CurrentLevelMap()->SetUp();
    Messenger::Broadcast<EventKey::OnMapCreated>(*LevelSpawner().CurrentLevelMap());
    Messenger::Broadcast<EventKey::OnGameStateChanged>(EGameState::InGame);
    preloading = PreloadLaterRounds();
}

Task<> ChallengeGameController::BuildRound(int round, CancellationToken token) {
    const LevelEntity& level = Rounds::LevelOf(*Session);
    const LevelEntity::RoomData base = level.GetMap(round);
    // The spawner also gets a second map name to fall back on: the level's own map for this round
    // or, if that entry is not valid, the map of round 0.
    const std::string fallback = base.IsValid() ? base.map : level.GetMap(0).map;
    const Ref<Level::LevelMap> map = co_await LevelSpawner().SetUp(Rounds::Room(*Session, round).map, fallback, {});
    // The attempt may have ended while the map was loading. Throwing stops the caller too, so
    // `PrepareLevel` does not go on to set up a board for it.
    if (token.IsCancelled()) {
        throw Engine::Cancelled{};
    }
    // A map built ahead of its round stays hidden; the one for the current round is left active.
    if (map != LevelSpawner().CurrentLevelMap()) {
        map->Root().SetActive(false);
    }
}

Task<> ChallengeGameController::PreloadLaterRounds() {
    const CancellationToken token = WhileAttemptLasts();
    // Builds one map at a time. In round 0 of 3 it builds 1 and 2; in the last round it builds
    // nothing.
    for (int round = Session->SubLevel + 1; round < Rounds::Count(*Session); ++round) {
        co_await BuildRound(round, token);
    }
}

// Runs the first round's opening under the attempt's token, so leaving or restarting during the
// delay or the pre-start hold stops the rest. The camera moves are not awaited and run on while
// the game panel opens. `OnLevelInit` is sent here and not in `StartNextRound`, so it marks the
// level rather than the round.
Task<> ChallengeGameController::StartBattle() {
    const CancellationToken token = WhileAttemptLasts();
    co_await Delay(FirstRoundDelaySeconds, token);
    Service::Get<Service::AdService>().ShowBanner();
    co_await HoldForPreStart(token);
    CameraController::Instance->LerpPosition({0, offsetY}, ZoomInPerFrame, token).Forget();
    CameraController::Instance->LerpSize(cameraRatio, ZoomInPerFrame, token).Forget();
    co_await ShowGamePanel();
    Messenger::Broadcast<EventKey::OnLevelInit>(*Session);
    StartTutorial();
    Messenger::Broadcast<EventKey::OnLevelStart>(*Session);
    CountDown(Rounds::TimeLimit(*Session)).Forget();
    Messenger::Broadcast<EventKey::OnGameStart>();
}

Task<> ChallengeGameController::StartNextRound(ScopeGuard inputBlock, CancellationToken token) {
    CameraController::Instance->LerpPosition({0, offsetY}, CameraMovePerFrame, token).Forget();
    co_await Delay(LaterRoundDelaySeconds, token);
    // Input stays blocked through the delay but is freed before the hold, so that whatever the
    // hold waits for can take taps.
    inputBlock.Release();
    co_await HoldForPreStart(token);
    StartTutorial();
    Messenger::Broadcast<EventKey::OnLevelStart>(*Session);
    Messenger::Broadcast<EventKey::OnGameStart>();
    CountDown(Rounds::TimeLimit(*Session)).Forget();
    isBoardCleared = false;
    // Until this call the round keeps the flags and token it had before. A cancelled wait above
    // leaves them so.
    OpenRound();
}

// Lets listeners delay the start: they receive the package by message, and its task is awaited
// here. The package is a local of this coroutine, so a listener must not use it once the hold has
// ended.
Task<> ChallengeGameController::HoldForPreStart(CancellationToken token) {
    PreStartPackage package(*Session);
    Messenger::Broadcast<EventKey::OnLevelPreStart>(package);
    co_await Engine::WithCancellation(package.Task(), token);
}

void ChallengeGameController::StartTutorial() {
    // Levels count from 0, so this is the first one.
    if (Session->Level == 0 && gameTut) {
        gameTut->SetUp(*this, {});
    }
}

Task<> ChallengeGameController::CountDown(int seconds) {
    // The former timer goes first, so that two countdowns cannot both end in a loss.
    ClearTimer();
    currentLevelTimer = std::make_shared<LevelTimerHandler>();
    co_await currentLevelTimer->StartLevelTimer(seconds);
    co_await Lose(ELoseReason::TimeOut);
}

void ChallengeGameController::ClearTimer() {
    // The member is already null when `Destroy` runs, so a call from within it, or a second one
    // later, finds no timer and does nothing.
    if (const auto timer = std::exchange(currentLevelTimer, nullptr)) {
        timer->Destroy();
    }
}

void ChallengeGameController::OnDestroy() {
    ClearTimer();
    // One that was never given a session has shown nothing, and the HUD is another controller's.
    if (Session) {
        DestroyHud();
    }
}

}  // namespace Game
