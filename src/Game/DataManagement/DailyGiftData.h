#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/TimeManager.h"

namespace DataManagement {

/// A new player's first gift and bonus come on the next calendar day.
class DailyGiftData final : public SaveData {
public:
    int streak = 0;  ///< Gifts claimed so far; a missed day does not reset it.
    std::string lastDailyGiftClaimed;
    std::string lastBonusClaimed;

    bool IsReady() const { return !TimeManager::IsToday(lastDailyGiftClaimed); }
    void Claim();
    bool IsBonusReady() const { return !TimeManager::IsToday(lastBonusClaimed); }
    void ClaimBonus() { lastBonusClaimed = TimeManager::TodayText(); }

    std::string Key() const override { return SaveKey::DailyGiftData; }
    void Members(Archive& archive) override;
    void Init() override { lastDailyGiftClaimed = lastBonusClaimed = TimeManager::TodayText(); }
    void OnLoaded() override;
};

}  // namespace DataManagement
