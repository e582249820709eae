#include "Game/DataManagement/RaceData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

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

}  // namespace DataManagement
