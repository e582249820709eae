#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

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

    void Members(Archive& archive);
};

/// The race against simulated rivals. All four times are zero while there is none.
class RaceData final : public SaveData {
public:
    DateTime startTime;  ///< When the player joined.
    DateTime endTime;
    DateTime availableTime;  ///< From when it can be joined.
    DateTime disposeTime;    ///< When it lapses unless it is joined.
    bool isJoined = false;
    int invitationShowCount = 0;
    SavedMap<std::string, RaceUser> racers;  ///< By their ID.
    bool IsLastRaceDone = false;

    std::string Key() const override { return SaveKey::RaceData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
