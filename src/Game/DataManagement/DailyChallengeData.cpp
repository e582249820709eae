#include "Game/DataManagement/DailyChallengeData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

void GiftProgress::Members(Archive& archive) {
    archive("isClaimed", isClaimed);
}

void DayChallenge::Members(Archive& archive) {
    archive("dayOfMonth", dayOfMonth)("isFinished", isFinished);
}

void DailyChallengeData::Members(Archive& archive) {
    archive.OrNull("giftProgresses", giftProgresses).OrNull("lastUpdate", lastUpdate)("dayChallenges", dayChallenges);
}

GiftProgress& DailyChallengeData::Get(int index) {
    while (std::ssize(giftProgresses) <= index) {
        giftProgresses.push_back({.isClaimed = giftProgresses.empty()});
    }
    return giftProgresses.at(index);
}

}  // namespace DataManagement
