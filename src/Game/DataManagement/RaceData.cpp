/*
 * Runs one race from offer to result: CreateRace opens it, JoinRace enters the player,
 * MatchWithOpponents adds the rivals and EndRace closes it. The state is not stored but worked out
 * from the times, isJoined and the current time, so it moves on without a call. A finished race
 * keeps its racers until Clear, which the first login of a day calls only if the player has no
 * stake.
 */
#include "Game/DataManagement/RaceData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace DataManagement {
namespace {

/// A race that waits to be joined never runs out.
constexpr int YearsUntilNever = 999;

int SecondsUntil(DateTime moment) {
    return static_cast<int>(
        std::clamp<double>((moment - TimeManager::Now()).TotalSeconds(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void RaceUser::FinishLevel(float elapsedTime) {
    timeToSolveALevel.push_back(elapsedTime);
    totalTime += elapsedTime;
}

void RaceUser::Members(Archive& archive) {
    archive("mainPlayer", mainPlayer)("ID", ID).OrNull("userName", userName)("country", country);
    archive("timeToSolveALevel", timeToSolveALevel)("totalTime", totalTime)("rank", rank);
    archive("lastTotalFinishedLevel", lastTotalFinishedLevel)("totalSuccessSolveTime", totalSuccessSolveTime);
    archive("totalFinishedLevel", totalFinishedLevel);
}

void RaceData::Members(Archive& archive) {
    archive("startTime", startTime)("endTime", endTime)("availableTime", availableTime)("disposeTime", disposeTime);
    archive("isJoined", isJoined)("invitationShowCount", invitationShowCount)("racers", racers);
    archive("IsLastRaceDone", IsLastRaceDone);
}

// The order matters: with no race endTime is zero too and would read as Ended, so the zero
// availableTime is tested first. Before joining, availableTime decides between Waiting and Ready;
// afterwards only startTime and endTime count.
ERaceState RaceData::GetState() const {
    const DateTime now = TimeManager::Now();
    if (availableTime.IsZero()) {
        return ERaceState::Lock;
    }
    if (endTime <= now) {
        return ERaceState::Ended;
    }
    if (!isJoined) {
        return availableTime > now ? ERaceState::Waiting : ERaceState::Ready;
    }
    return startTime > now ? ERaceState::Lock : ERaceState::InProgress;
}

// Found by its flag, not by the user's id. The pointer leads into racers, so it must not be kept
// past a call that clears them.
RaceUser* RaceData::Player() {
    const auto found = std::ranges::find_if(racers, [](const auto& entry) { return entry.second.mainPlayer; });
    return found == racers.end() ? nullptr : &found->second;
}

int RaceData::SecondsToStart() const {
    return SecondsUntil(availableTime);
}

int RaceData::SecondsToEnd() const {
    return SecondsUntil(endTime);
}

float RaceData::ElapsedSeconds() const {
    return static_cast<float>((TimeManager::Now() - startTime).TotalSeconds());
}

// With waitTime 60 and disposeAfter 300 at 12:00, the race can be joined from 12:01 and
// disposeTime is 12:06. IsLastRaceDone is left as it is.
void RaceData::CreateRace(int waitTime, int disposeAfter) {
    isJoined = false;
    racers.clear();
    availableTime = TimeManager::Now().AddSeconds(waitTime);
    endTime = TimeManager::Now().AddYears(YearsUntilNever);
    disposeTime = availableTime.AddSeconds(disposeAfter);
    Save();
}

void RaceData::JoinRace(int raceTime) {
    if (GetState() != ERaceState::Ready) {
        return;
    }
    const UserData& user = PlayerSave().userData;
    isJoined = true;
    racers[user.id] = {.mainPlayer = true,
                       .ID = user.id,
                       .userName = user.UserName(),
                       .country = Game::GlobalProperty::CountryCode(),
                       .rank = 1};
    startTime = TimeManager::Now();
    // Replaces the far-off end set by CreateRace: joining at 12:00 with raceTime 3600 ends the
    // race at 13:00.
    endTime = startTime.AddSeconds(raceTime);
    Save();
    // Sent last, so that listeners find the race already joined and saved.
    Messenger::Broadcast<EventKey::OnRaceJoined>();
}

// An opponent whose ID is already among the racers replaces that entry.
void RaceData::MatchWithOpponents(const std::vector<RaceUser>& opponents) {
    for (const RaceUser& opponent : opponents) {
        racers[opponent.ID] = opponent;
    }
    Save();
}

// isJoined is read before it is reset, as it decides whether there is a result to keep.
// IsLastRaceDone then holds the stake, so a new day does not wipe the racers. Zeroing the times
// brings GetState back to Lock.
void RaceData::EndRace() {
    if (isJoined) {
        EventBuilder::Create(TrackingEventKey::SmartRaceRaceFinish).Push();
        IsLastRaceDone = true;
    } else {
        racers.clear();
    }
    isJoined = false;
    startTime = endTime = availableTime = disposeTime = {};
    Save();
}

// Leaves the times alone, so a race on offer can still be joined after a new day.
void RaceData::Clear() {
    invitationShowCount = 0;
    IsLastRaceDone = false;
    racers.clear();
    Save();
}

void RaceData::OnStart() {
    Messenger::AddListener<EventKey::OnFirstLoginOfDay>(this, &RaceData::OnNewDay, Messenger::Permanent);
}

void RaceData::OnNewDay() {
    if (!HasStake()) {
        Clear();
    }
}

}  // namespace DataManagement
