/*
 * Stores the daily gift's streak and claim dates; a claim is dated today, which makes IsReady
 * false until the date changes.
 */
#include "Game/DataManagement/DailyGiftData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

void DailyGiftData::Members(Archive& archive) {
    archive("streak", streak)("lastDailyGiftClaimed", lastDailyGiftClaimed)("lastBonusClaimed", lastBonusClaimed);
}

void DailyGiftData::OnLoaded() {
    // Saves from before there was a bonus.
    if (lastBonusClaimed.empty()) {
        // Counts the bonus as claimed today, so it is not ready at once.
        ClaimBonus();
    }
}

void DailyGiftData::Claim() {
    ++streak;
    lastDailyGiftClaimed = TimeManager::TodayText();
}

}  // namespace DataManagement
