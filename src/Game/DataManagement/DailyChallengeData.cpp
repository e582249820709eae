/*
 * Keeps the daily challenge's calendar for one month. CheckForNewMonth compares the saved date
 * with now and has ResetMonth rebuild the gifts and days when the month differs.
 */
#include "Game/DataManagement/DailyChallengeData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"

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

void DailyChallengeData::CheckForNewMonth() {
    const DateTime now = TimeManager::Now();
    // An empty or unreadable date counts as a new month, so a fresh record gets its calendar here.
    // The year is compared too, or May would pass for the May before.
    if (const auto last = DateTime::Parse(lastUpdate);
        !last || last->Month() != now.Month() || last->Year() != now.Year()) {
        ResetMonth();
    }
    lastUpdate = now.ToString();
}

void DailyChallengeData::ResetMonth() {
    giftProgresses.clear();
    for (int row = 0; row < Service::DatabaseService::DailyChallengeTable().Total(); ++row) {
        giftProgresses.push_back({.isClaimed = row == 0});
    }
    dayChallenges.clear();
    const DateTime now = TimeManager::Now();
    for (int day = 1; day <= DateTime::DaysInMonth(now.Year(), now.Month()); ++day) {
        dayChallenges[day] = {day, false};
    }
    PlayerSave().resourceData.Set(EResource::ChallengeToken, 0);
}

GiftProgress& DailyChallengeData::Get(int index) {
    // With 2 entries and index 4, entries 2, 3 and 4 are added. Growing the list can move it, so a
    // reference from an earlier call may no longer hold.
    while (std::ssize(giftProgresses) <= index) {
        giftProgresses.push_back({.isClaimed = giftProgresses.empty()});
    }
    return giftProgresses.at(index);
}

}  // namespace DataManagement
