/*
 * Builds the player's records from the current store, then treats them as one list for saving and
 * clearing. Each record is read or made afresh first, and `OnStart` runs only after the last of
 * them exists. The references handed out stay good because `saves` shares ownership of the
 * records.
 */
#include "Game/DataManagement/SavePackage.h"

#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/SaveUtility.h"
#include "Game/DataManagement/SeasonData.h"

namespace DataManagement {
namespace {
constexpr int LastYearOfSeasonPass = 2024;
}

template <class Record>
Record* SavePackage::Load(const std::string& key) {
    const std::shared_ptr<Record> record = SaveUtility::Handler().LoadFile<Record>(key);
    if (record) {
        record->OnLoaded();
        saves.push_back(record);
    }
    return record.get();
}

template <class Record>
Record& SavePackage::LoadOrCreate(const std::string& key) {
    if (Record* stored = Load<Record>(key)) {
        return *stored;
    }
    // A new record gets `Init` and not `OnLoaded`, and nothing here writes it to the store.
    const auto record = std::make_shared<Record>();
    record->Init();
    saves.push_back(record);
    return *record;
}

// `seasonMissionData` tests `seasonPassData`, which must therefore be declared before it. In 2024
// a stored old pass keeps the mission out; in 2025 the old pass is not even looked for, so the
// mission is loaded.
SavePackage::SavePackage()
    : userData(LoadOrCreate<UserData>(SaveKey::UserData)), playData(LoadOrCreate<PlayData>(SaveKey::PlayData)),
      resourceData(LoadOrCreate<ResourceData>(SaveKey::ResourceData)),
      propertyData(LoadOrCreate<PropertyData>(SaveKey::PropertyData)),
      subscriptionData(LoadOrCreate<SubscriptionData>(SaveKey::SubscriptionData)),
      dailyGiftData(LoadOrCreate<DailyGiftData>(SaveKey::DailyGiftData)),
      inventoryData(LoadOrCreate<InventoryData>(SaveKey::InventoryData)),
      dailyChallengeData(LoadOrCreate<DailyChallengeData>(SaveKey::DailyChallengeData)),
      raceData(LoadOrCreate<RaceData>(SaveKey::RaceData)),
      progressData(LoadOrCreate<ProgressData>(SaveKey::ProgressData)),
      saleData(LoadOrCreate<SaleData>(SaveKey::SaleData)), lifeData(LoadOrCreate<LifeData>(SaveKey::LifeData)),
      eventPassData(LoadOrCreate<SeasonPassData>(SaveKey::EventMissionData)),
      seasonPassData(TimeManager::Now().Year() <= LastYearOfSeasonPass
                         ? Load<SeasonPassData>(SaveKey::SeasonMissionData)
                         : nullptr),
      seasonMissionData(seasonPassData ? nullptr : &LoadOrCreate<SeasonMissionData>(SaveKey::NewSeasonMissionData)) {
    // Both passes share one class, so each needs its own key before it can save. This also
    // replaces the key read from the store.
    eventPassData.saveKey = SaveKey::EventMissionData;
    if (seasonPassData) {
        seasonPassData->saveKey = SaveKey::SeasonMissionData;
    }
    for (const auto& record : saves) {
        record->OnStart();
    }
}

bool SavePackage::Save() {
    bool isSaved = true;
    for (const auto& record : saves) {
        // `Save` stands left of `&&`, or the first failure would skip the records after it.
        isSaved = record->Save() && isSaved;
    }
    return isSaved;
}

void SavePackage::ClearSave() {
    for (const auto& record : saves) {
        record->ClearSave();
    }
}

}  // namespace DataManagement
