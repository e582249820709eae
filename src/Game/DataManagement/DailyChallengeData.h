#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

struct GiftProgress {
    bool isClaimed = false;

    void Members(Archive& archive);
};

struct DayChallenge {
    int dayOfMonth = 0;
    bool isFinished = false;

    void Members(Archive& archive);
};

/// One month of the daily challenge's calendar.
class DailyChallengeData final : public SaveData {
public:
    std::vector<GiftProgress> giftProgresses;  ///< By row of the DailyChallenge table.
    std::string lastUpdate;
    SavedMap<int, DayChallenge> dayChallenges;

    /// Starts the calendar afresh unless it was last checked in this month of this year.
    void CheckForNewMonth();
    /// Also takes the player's challenge tokens.
    void ResetMonth();
    void FinishDay(int day) { dayChallenges[day] = {day, true}; }
    bool IsChallengeFinished(int day) const { return dayChallenges.Get(day).isFinished; }
    /// A milestone that the record does not know yet is unclaimed; the first never pays.
    GiftProgress& Get(int index);

    std::string Key() const override { return SaveKey::DailyChallengeData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
