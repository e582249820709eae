#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

enum class ERaceState { Lock, Waiting, Ended, InProgress, Ready, None };

class RaceUser final {
public:
    bool mainPlayer = false;
    std::string ID;
    std::string userName;
    std::string country;
    std::vector<float> timeToSolveALevel;  ///< Seconds for each level, in order.
    float totalTime = 0;
    int rank = 0;
    int lastTotalFinishedLevel = 0;
    float totalSuccessSolveTime = 0;  ///< Seconds, over the levels of `totalFinishedLevel`.
    int totalFinishedLevel = 0;

    void FinishLevel(float elapsedTime);
    void Members(Archive& archive);
};

/// The race against simulated rivals. All four times are zero while there is none.
class RaceData final : public SaveData {
public:
    DateTime startTime;  ///< When the player joined.
    DateTime endTime;
    DateTime availableTime;  ///< From when it can be joined.
    DateTime disposeTime;    ///< Only stored: an invitation does not lapse.
    bool isJoined = false;
    int invitationShowCount = 0;
    SavedMap<std::string, RaceUser> racers;  ///< By their ID.
    bool IsLastRaceDone = false;

    ERaceState GetState() const;
    /// Whether the player is in a race, or has yet to claim one.
    bool HasStake() const { return isJoined || IsLastRaceDone; }
    /// Null while the player is in no race.
    RaceUser* Player();
    // Whole seconds, never below 0.
    int SecondsToStart() const;
    int SecondsToEnd() const;
    float ElapsedSeconds() const;

    // Each of these saves. Times are in seconds.
    void CreateRace(int waitTime, int disposeAfter);
    /// Does nothing unless the race is ready.
    void JoinRace(int raceTime);
    void MatchWithOpponents(const std::vector<RaceUser>& opponents);
    /// Keeps the racers of a joined race, for its result.
    void EndRace();
    void Clear();

    void OnStart() override;
    std::string Key() const override { return SaveKey::RaceData; }
    void Members(Archive& archive) override;

private:
    void OnNewDay();
};

}  // namespace DataManagement
