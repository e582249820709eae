// How ChallengeGameController ends a round and a level.
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Input.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/PackScreens.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Game/Screens/Level/LosePanel.h"
#include "Game/Screens/Level/ModeEndPanel.h"
#include "Game/Screens/Level/RoundNotices.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/Screens/Level/TimeOfferPanel.h"

namespace Game {
namespace {
using UI::PanelManager;

/// Where the camera looks while the boards are exchanged.
constexpr float AsideX = -15;
// The least time that the round-clear notice stands, counted from just before it is opened.
constexpr float RoundClearSeconds = 0.5f;
constexpr float BetweenRoundsSeconds = 1.5f;
constexpr float BeforeEndScreenSeconds = 0.5f;
/// A block that is falling when the time runs out still wins the round.
constexpr float GraceSeconds = 2;
constexpr float TimeOutNoticeSeconds = 1.5f;
constexpr float LoseNoticeSeconds = 1.8f;

// Panels are kept by their dynamic type, so the HUD stays even if it is of a class derived from
// GamePanel. Without a HUD the list is empty and every panel closes.
void CloseAllButHud() {
    std::vector<std::type_index> kept;
    if (const GamePanel* hud = GamePanel::Instance.Get()) {
        kept.emplace_back(typeid(*hud));
    }
    PanelManager::Instance->CloseAll(kept);
}

/// The player may have tapped it away already.
void CloseNotice(Ref<UI::Panel> notice) {
    if (notice && !notice->IsHiding()) {
        notice->Close();
    }
}

}  // namespace

void ChallengeGameController::OnLevelClear(bool result, ELoseReason reason) {
    // Once set here, the flag outlasts a later loss. A board that is cleared while a loss is being
    // handled is thus still known to OfferMoreTime(), which turns it into a win if the round goes
    // on.
    isBoardCleared = isBoardCleared || result;
    (result ? Finish() : Lose(reason)).Forget();
}

// Lays a stretched pointer handler on a canvas one order above the screens, so that it takes the
// taps meant for whatever lies below. The cover lasts as long as the guard; its reference is
// tested because the cover may have gone before the guard does.
ScopeGuard ChallengeGameController::BlockInput() {
    const Ref<Object> cover = Scenes::Build(Root(), "InputBlock", [](Object& root) {
        root.Add<Engine::Canvas>(Look::Order::Screens + 1);
        root.AddChild("Cover").Stretch().Add<Engine::PointerHandler>();
    });
    return ScopeGuard([cover] {
        if (cover) {
            cover->Destroy();
        }
    });
}

Task<> ChallengeGameController::Finish() {
    if (isFinished) {
        co_return;
    }
    co_await GameController::Finish();
    Messenger::Broadcast<EventKey::OnGamePaused>(true);
    // This adds one win for the round rather than setting a number, and does so before the
    // broadcast, so that listeners find the win counted.
    Session->SetFinishCount(Session->SubLevel);
    Messenger::Broadcast<EventKey::OnRoundFinished>(*Session);
    // SubLevel still names the round just won here, and IsLast() depends on that; GoToNextRound()
    // raises it only near its end.
    co_await (Rounds::IsLast(*Session) ? WinLevel() : Controller::GoHomeOnFailure(GoToNextRound()));
}

Task<> ChallengeGameController::GoToNextRound() {
    const CancellationToken token = WhileAttemptLasts();
    CloseAllButHud();
    ScopeGuard inputBlock = BlockInput();
    ClearTimer();
    // This wait has to come before the current map leaves the queue: CurrentLevelMap() is null on
    // an empty queue, and the next round's map is set up through it below.
    co_await Engine::WithCancellation(preloading, token);
    LevelSpawner().DestroyCurrent();

    const double shownAt = Time::Now(Clock::Unscaled);
    // Rounds count from 0, so the notice for SubLevel 0 gets the number 1.
    const auto notice = co_await PanelManager::Open<LevelClearPanel>(UI::Key::LevelClearPanel, Session->SubLevel + 1);
    co_await CameraController::Instance->LerpPosition({AsideX, offsetY}, CameraMovePerFrame, token);
    co_await LevelSpawner().CurrentLevelMap()->SetUp();
    // Opening the notice, moving the camera and setting up the map all count towards the time. If
    // they took 0.2 seconds, 0.3 are left to wait; if they took 0.7, the notice closes at once.
    co_await WaitUntil([shownAt] { return Time::HasReached(shownAt + RoundClearSeconds, Clock::Unscaled); }, token);
    CloseNotice(notice);
    Messenger::Broadcast<EventKey::ShowRoundFinish>(Session->SubLevel);
    co_await Delay(BetweenRoundsSeconds, token);
    // Raised only now, because ShowRoundFinish above carries the index of the round that was won.
    ++Session->SubLevel;
    // The guard is handed on rather than released, so no tap gets through between the two rounds.
    co_await StartNextRound(std::move(inputBlock), token);
}

Task<> ChallengeGameController::WinLevel() {
    const CancellationToken token = WhileAttemptLasts();
    ScopeGuard inputBlock = BlockInput();
    ClearTimer();
    Sound::Controller::StopMusic();
    // Level moves on to the next level while CurrentLevel stays on the one just won. GrantReward()
    // goes by CurrentLevel and SaveProgress() by Level, so both come out right after this line.
    ++Session->Level;
    GrantReward();
    SaveProgress();
    Messenger::Broadcast<EventKey::OnGameFinished>(*Session, true, ELoseReason::None);
    // Reset after the broadcast, so that listeners to OnGameFinished still see the round in which
    // the level ended.
    Session->SubLevel = 0;
    co_await Delay(BeforeEndScreenSeconds, Clock::Unscaled, token);
    PanelManager::Instance->CloseAll();
    // The cover lies above the screens and would take the taps meant for the end screen, so it
    // must go first.
    inputBlock.Release();
    co_await ShowEndGame();
    co_await CameraController::Instance->LerpSize(RestingCameraRatio, CameraMovePerFrame, token);
}

std::vector<Reward> ChallengeGameController::LevelRewards() const {
    return RewardHandler::GetRewards(Rounds::LevelOf(*Session).Rewards);
}

std::vector<Reward> ChallengeGameController::PackRewards() const {
    const int perPack = gameModeData->LevelsPerPack();
    // CurrentLevel counts from 0: with 10 levels per pack, level 9 gives 10 % 10 == 0 and ends the
    // pack, while level 8 does not. A random level never ends one. LevelsPerPack() is at least 1,
    // so the remainder is always defined.
    const bool endsPack = !Session->isRandomLevel && (Session->CurrentLevel + 1) % perPack == 0;
    return RewardHandler::GetRewards(endsPack ? gameModeData->Rewards.GetString() : "");
}

void ChallengeGameController::AddUnclaimed(const std::vector<Reward>& rewards) {
    auto& playData = PlayerSave().playData;
    for (const Reward& reward : rewards) {
        playData.GetData(Session->GameMode).unclaimedRewards.push_back(reward.ToEntry());
    }
    playData.Save();
}

// Both lists are saved as unclaimed before the end screen opens, so what was won is on record even
// if the player never gets that far.
void ChallengeGameController::GrantReward() {
    AddUnclaimed(LevelRewards());
    AddUnclaimed(PackRewards());
}

Task<> ChallengeGameController::ShowEndGame() {
    co_await IPackScreens::Instance->ShowEndGame(this, LevelRewards(), PackRewards());
}

void ChallengeGameController::SaveProgress() {
    // A random level is drawn from those the mode already has, so storing it would set the
    // player's progress back.
    if (Session->isRandomLevel) {
        return;
    }
    auto& playData = PlayerSave().playData;
    auto& progress = playData.GetData(gameModeData->gameMode);
    progress.level = Session->Level;
    progress.subLevel = Session->SubLevel;
    playData.Save();
}

Task<> ChallengeGameController::Lose(ELoseReason reason) {
    if (isFinished) {
        co_return;
    }
    Messenger::Broadcast<EventKey::OnGamePaused>(true);
    if (reason == ELoseReason::TimeOut) {
        // Nothing may be bought for a round whose time is up.
        const ScopeGuard inputBlock = BlockInput();
        // The wait is bound to the round, not to the whole attempt, and the loss is settled only
        // after it. The cover goes at the end of this block, before the offer needs the player's
        // taps.
        co_await Delay(GraceSeconds, WhileRoundLasts());
    }
    co_await GameController::Lose(reason);
    Sound::Controller::PauseMusic();
    ClearTimer();
    CloseAllButHud();
    if (GamePanel::Instance) {
        // Hidden instead of closed, because OfferMoreTime() shows the same HUD again if the round
        // goes on.
        GamePanel::Instance->HideNoDestroy();
    }
    co_await (reason == ELoseReason::TimeOut ? OfferMoreTime() : LoseLevel(reason));
}

Task<> ChallengeGameController::OfferMoreTime() {
    const CancellationToken token = WhileAttemptLasts();
    const auto notice = co_await PanelManager::Open<TimeOutPanel>(UI::Key::TimeOutPanel);
    co_await Delay(TimeOutNoticeSeconds, token);
    CloseNotice(notice);
    const auto offer = co_await PanelManager::CreateAsync<TimeOfferPanel>(UI::Key::TimeOfferPanel);
    // False means that the round does not go on. Only then is OnGameFinished sent, so a round that
    // is continued has not been reported as lost.
    if (!co_await Engine::WithCancellation(offer->SetUp(), token)) {
        Sound::Controller::StopMusic();
        Messenger::Broadcast<EventKey::OnGameFinished>(*Session, false, ELoseReason::TimeOut);
        PanelManager::Instance->CloseAll();
        co_await ShowLosePanel();
        co_return;
    }
    OpenRound();
    Sound::Controller::ContinueMusic();
    CountDown(TimeOfferPanel::OfferedSeconds).Forget();
    // Takes back the pause that Lose() broadcast at its start.
    Messenger::Broadcast<EventKey::OnGamePaused>(false);
    if (GamePanel::Instance) {
        GamePanel::Instance->Show();
    }
    // A board cleared after the loss had set in only left this flag, as Finish() returns at once
    // for a finished round. The win is taken up here, after the round has been reopened.
    if (isBoardCleared) {
        co_await Finish();
    }
}

Task<> ChallengeGameController::LoseLevel(ELoseReason reason) {
    const CancellationToken token = WhileAttemptLasts();
    // Sent before the notice, so listeners learn of the loss without waiting for the screens.
    Messenger::Broadcast<EventKey::OnGameFinished>(*Session, false, reason);
    const auto notice = co_await PanelManager::Open<GameLosePanel>(
        reason == ELoseReason::Bomb ? UI::Key::BombLosePanel : UI::Key::GameLosePanel);
    co_await Delay(LoseNoticeSeconds, token);
    CloseNotice(notice);
    co_await ShowLosePanel();
}

Task<> ChallengeGameController::ShowLosePanel() {
    co_await PanelManager::Open<LosePanel>(UI::Key::LosePanel, *Session);
}

Task<> ChallengeGameController::ContinueNextLevel() {
    Log::Info("CONTINUE NEXT LEVEL");
    const int total = Rounds::TotalLevels(Session->GameMode);
    // Level counts from 0, so in a mode of 100 levels the last is 99, and 100 means that none is
    // left.
    if (Session->Level >= total) {
        if (!co_await ChoosesRandomLevels()) {
            co_return;
        }
        Session->isRandomLevel = true;
    }
    if (Session->isRandomLevel) {
        // Overwrites the Level that WinLevel() raised. The flag stays set, so each further level
        // of this session is drawn as well.
        Session->DrawRandomLevel(total);
    }
    co_await Rebuild([this] {
        Clear();
        Session->World = Session->GameMode == EGameMode::Adventure ? Controller::WorldOf(Session->Level) : 0;
        Sound::Controller::StopMusic();
        return InitializeLevel("next");
    });
}

Task<bool> ChallengeGameController::ChoosesRandomLevels() {
    const auto screen = co_await PanelManager::Open<ModeEndPanel>(UI::Key::ModeEndPanel);
    std::string action;
    // The handler writes to a local of this coroutine, which stays valid because the coroutine
    // waits below until the screen has closed. If it closes without a choice, the text stays empty
    // and the menu is loaded.
    screen->onAction = [&action](const std::string& chosen) { action = chosen; };
    co_await screen->WaitForClose();
    if (action == ModeEndPanel::RandomAction) {
        co_return true;
    }
    if (action == ModeEndPanel::ChallengeAction && ConfigValue("NewChallenge_Enable").GetBool()) {
        IPackScreens::Instance->OpenListAtHome("ModeEndPanel");
    } else {
        Controller::LoadMenuScene().Forget();
    }
    co_return false;
}

}  // namespace Game
