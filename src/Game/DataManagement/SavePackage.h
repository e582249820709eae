#pragma once

#include "Game/DataManagement/DailyGiftData.h"
#include "Game/DataManagement/InventoryData.h"
#include "Game/DataManagement/LifeData.h"
#include "Game/DataManagement/PlayData.h"
#include "Game/DataManagement/ProgressData.h"
#include "Game/DataManagement/PropertyData.h"
#include "Game/DataManagement/ResourceData.h"
#include "Game/DataManagement/SubscriptionData.h"
#include "Game/DataManagement/UserData.h"

namespace DataManagement {

// Each of these concerns one feature, which includes its header.
class DailyChallengeData;
class RaceData;
class SaleData;
class SeasonMissionData;
class SeasonPassData;

/// Every record of the player. They are loaded, started and saved in the order of the members below.
class SavePackage final {
    std::vector<std::shared_ptr<SaveData>> saves;  ///< Owns the records, so it comes first.

public:
    /// Loads through the current store; what is missing or unreadable starts afresh.
    SavePackage();

    /// False when any record fails; the others are saved all the same.
    bool Save();
    void ClearSave();
    const std::vector<std::shared_ptr<SaveData>>& Records() const { return saves; }

    UserData& userData;
    PlayData& playData;
    ResourceData& resourceData;
    PropertyData& propertyData;
    SubscriptionData& subscriptionData;
    DailyGiftData& dailyGiftData;
    InventoryData& inventoryData;
    DailyChallengeData& dailyChallengeData;
    RaceData& raceData;
    ProgressData& progressData;
    SaleData& saleData;
    LifeData& lifeData;
    SeasonPassData& eventPassData;
    SeasonPassData* const seasonPassData;        ///< Only in 2024 or before, and for a player who has one stored.
    SeasonMissionData* const seasonMissionData;  ///< Null exactly when there is a `seasonPassData`.

private:
    template <class Record>
    Record* Load(const std::string& key);
    template <class Record>
    Record& LoadOrCreate(const std::string& key);
};

}  // namespace DataManagement
