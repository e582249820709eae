/*
 * Drives the race by polling: every two seconds, and whenever the app resumes, UpdateData reads
 * the state of the saved race and broadcasts what follows from it. Wins in the main mode feed it,
 * creating a race while the state is Lock and recording the player's level times while it is
 * InProgress. Joining draws the opponents, whose progress is then only a matter of elapsed time.
 * RaceRules does the ranking, and the handler announces changes and opens the invitation and the
 * result.
 */
#include "Game/Live/Race/RaceHandler.h"

#include "Engine/UI/Input.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Race/RaceRules.h"
#include "Game/Live/Race/ScreenKeys.h"
#include "Game/Live/Race/SmartRaceProgressPanel.h"
#include "Game/Live/Race/SmartRaceStartPanel.h"
#include "Game/Outside/NotificationService.h"
#include "Game/Puzzle/Flow/LevelSession.h"

using DataManagement::ERaceState;
using Game::GlobalProperty;

namespace {

constexpr float TickSeconds = 2;
constexpr float ResultAfterSeconds = 1.5f;
constexpr int InvitationOrder = 10;

// The delay counts from this call, so each caller passes the length of the phase that is just
// beginning.
void Notify(const std::string& message, const ConfigValue& afterSeconds) {
    Service::Get<Service::NotificationService>().PushNotification("S.M.A.R.T.R.A.C.E", message,
                                                                  TimeSpan::FromSeconds(afterSeconds.GetInt()));
}

Task<> ShowInvitation() {
    (co_await UI::PanelManager::CreateAsync<SmartRaceStartPanel>(UI::Key::SmartRaceStartPanel, true, InvitationOrder))
        ->SetUp();
}

}  // namespace

void RaceHandler::OnEnable() {
    // With the feature off nothing is subscribed or started, and raceData is not assigned here.
    if (!smartRaceEnable.GetBool()) {
        return;
    }
    raceData = PlayerSave().raceData;
    UpdateData();
    ticking.Repeat(TickSeconds, [this] { UpdateData(); });
    showingResult.Start(ResultAfterSeconds, [this] { ShowLastRaceResult(); });
    Messenger::AddListener<EventKey::OnGameFinished>(this, &RaceHandler::OnGameFinished);
    Messenger::AddListener<EventKey::OnEndGameShow>(this, &RaceHandler::OnEndGameShow);
    Messenger::AddListener<EventKey::OnRaceJoined>(this, &RaceHandler::OnRaceJoined);
    // A resumed app refreshes immediately instead of waiting for the next tick.
    Engine::Input::onAppPause.Add(this, [this](bool paused) {
        if (!paused) {
            UpdateData();
        }
    });
}

void RaceHandler::OnDisable() {
    Messenger::RemoveListeners(this);
    Engine::Input::onAppPause.RemoveAll(this);
    ticking.Stop();
}

void RaceHandler::UpdateData() {
    // The method is public, so it can be called before OnEnable has assigned the record.
    if (!raceData) {
        return;
    }
    switch (raceData->GetState()) {
        case ERaceState::Waiting:
            return Messenger::Broadcast<EventKey::OnRaceCountDownToStart>(raceData->SecondsToStart());
        case ERaceState::Ready: return Messenger::Broadcast<EventKey::OnRaceReady>();
        case ERaceState::InProgress:
            // Ranks are brought up to date before the countdown goes out, so its listeners find
            // current ones in the record.
            UpdateRanking();
            return Messenger::Broadcast<EventKey::OnRaceCountDownToEnd>(raceData->SecondsToEnd());
        case ERaceState::Ended: return EndRace();
        default: return;
    }
}

void RaceHandler::OnGameFinished(Game::LevelSession& session, bool won, ELoseReason) {
    if (!won || session.GameMode != GlobalProperty::MainMode) {
        return;
    }
    if (raceData->GetState() == ERaceState::Lock) {
        CreateRaceIfEarned(session.Level);
    } else if (raceData->GetState() == ERaceState::InProgress) {
        RecordPlayerLevel();
    }
}

void RaceHandler::CreateRaceIfEarned(int level) {
    DataManagement::ProgressData& progress = PlayerSave().progressData;
    const bool isEarned =
        level >= levelUnlock.GetInt() && progress.totalRaceOfDay == 0 && progress.totalWinOfDay >= winRequire.GetInt();
    // A stake still held blocks the new race without using up the day's count, so a later win on
    // the same day can still earn it.
    if (isEarned && !raceData->HasStake()) {
        ++progress.totalRaceOfDay;
        raceData->CreateRace(startWaitingTime.GetInt(), disposeTime.GetInt());
        Messenger::Broadcast<EventKey::OnRaceCreated>(*this);
        Notify("The race has started. Play now!!!", startWaitingTime);
    }
    // Saved on both paths, whether or not a race was created.
    progress.Save();
}

void RaceHandler::RecordPlayerLevel() {
    DataManagement::RaceUser* player = raceData->Player();
    // A player who has solved all levels of the race gains nothing from further wins.
    if (player && std::ssize(player->timeToSolveALevel) < GlobalProperty::SmartRaceTotalLevel) {
        // The level's time is what has passed since the previous one was finished: 300 seconds
        // into the race with a totalTime of 180, it is 120.
        player->FinishLevel(raceData->ElapsedSeconds() - player->totalTime);
        raceData->Save();
    }
}

void RaceHandler::OnRaceJoined() {
    Notify("The race has ended. Get your rewards now!!!", raceTimeLimit);
    FindAndMatchOpponents();
}

void RaceHandler::FindAndMatchOpponents() {
    std::vector<DataManagement::RaceUser> opponents;
    // Starts at 1 and stops short of RacerCount, which makes four opponents and leaves the fifth
    // place to the player.
    for (int number = 1; number < RaceRules::RacerCount; ++number) {
        opponents.push_back(RaceRules::DrawOpponent(number, static_cast<float>(raceTimeLimit.GetInt())));
    }
    // Opponents get the same ids, "User1" to "User4", in every race. A count left from the last
    // race could equal a new one and swallow its announcement.
    finishCount.clear();
    raceData->MatchWithOpponents(opponents);
}

void RaceHandler::UpdateRanking() {
    RaceRules::CalculateRank(*raceData, raceData->ElapsedSeconds());
    for (auto& [id, racer] : raceData->racers) {
        // The exchange stores the new count and returns the old one. A racer not yet in the map
        // starts from 0, so zero levels are not announced, and a jump from 1 to 3 between two
        // ticks is announced once.
        if (std::exchange(finishCount[id], racer.totalFinishedLevel) != racer.totalFinishedLevel) {
            Messenger::Broadcast<EventKey::OnRacerFinishLevel>(racer);
        }
    }
}

void RaceHandler::EndRace() {
    // Ticks go on while the state is Ended; once the flag is set they do nothing more.
    if (raceData->IsLastRaceDone) {
        return;
    }
    RaceRules::CalculateFinalRank(*raceData);
    raceData->EndRace();
    Messenger::Broadcast<EventKey::OnRaceEnded>();
}

void RaceHandler::OnEndGameShow() {
    if (raceData->GetState() != ERaceState::Ready) {
        ShowLastRaceResult();
    } else if (++raceData->invitationShowCount == showInvitationCount.GetInt()) {
        ShowInvitation().Forget();
    }
}

void RaceHandler::ShowLastRaceResult() {
    // Both the timer and the end of a game lead here, so a progress panel that already exists is
    // not opened a second time.
    if (raceData->IsLastRaceDone && !Scenes::Find<SmartRaceProgressPanel>()) {
        RaceRules::CalculateFinalRank(*raceData);
        SmartRaceProgressPanel::Open();
    }
}
