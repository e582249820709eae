/*
 * Hands out the content tables, keeping one instance of each table type for the whole process. A
 * request goes through `Filled` to the `TablePack` of that type, which compares the run it was
 * last filled in with the shared counter. Forgetting only raises that counter and closes the
 * source tables; the records are cleared and read again at the next request.
 */
#include "Game/Database/DatabaseService.h"

#include "Game/Frameworks/Utilities/Enum.h"

namespace Service {
namespace {

/// Counts the runs, whose tables are their own.
int run = 0;

/// Holds one table and fills it on first use in a run.
template <class T>
class TablePack {
public:
    T& GetTable() {
        // A new pack holds no run, and an empty optional is unequal to every int, so the first
        // request fills the table even in run 0.
        if (loadedInRun != run) {
            table.Clear();
            table.GetDatabase();
            // Set only after the fill returns. If the fill throws, the next request clears the
            // partial rows and starts over.
            loadedInRun = run;
        }
        return table;
    }

private:
    T table;
    std::optional<int> loadedInRun;
};

template <class T>
T& Filled() {
    // The static belongs to the template instance, so requests for the same table type share one
    // pack.
    static TablePack<T> pack;
    return pack.GetTable();
}

}  // namespace

const StoreTable& DatabaseService::StoreTable() {
    return Filled<::StoreTable>();
}
const BoosterTable& DatabaseService::BoosterTable() {
    return Filled<::BoosterTable>();
}
const ConfigTable& DatabaseService::ConfigTable() {
    return Filled<::ConfigTable>();
}
const ItemTable& DatabaseService::ItemTable() {
    return Filled<::ItemTable>();
}
const LuckySpinRewardTable& DatabaseService::LuckyWheelRewardTable() {
    return Filled<LuckySpinRewardTable>();
}
const IAPProductTable& DatabaseService::IAPProductTable() {
    return Filled<::IAPProductTable>();
}
const DailyGiftTable& DatabaseService::DailyGiftTable() {
    return Filled<::DailyGiftTable>();
}
const DailyChallengeTable& DatabaseService::DailyChallengeTable() {
    return Filled<::DailyChallengeTable>();
}
const BattlePassTable& DatabaseService::BattlePassTable() {
    return Filled<::BattlePassTable>();
}
const SeasonMissionTable& DatabaseService::SeasonMissionTable() {
    return Filled<::SeasonMissionTable>();
}
const EventPassTable& DatabaseService::EventPassTable() {
    return Filled<::EventPassTable>();
}
const SmartRaceTable& DatabaseService::SmartRaceTable() {
    return Filled<::SmartRaceTable>();
}
const ChainOfferTable& DatabaseService::ChainOfferTable() {
    return Filled<::ChainOfferTable>();
}

void DatabaseService::Forget() {
    ++run;
    Database::Table::CloseAll();
}

// The table is returned mutable because looking up a level may convert its row and store it.
LevelTable& DatabaseService::GetLevelData(Game::EGameMode gameMode) {
    switch (gameMode) {
        case Game::EGameMode::Normal: return Filled<TormelkLevelTable>();
        case Game::EGameMode::DailyChallenge: return Filled<DailyChallengeLevelTable>();
        case Game::EGameMode::ReradAro: return Filled<ReradAroLevelTable>();
        case Game::EGameMode::OneLine: return Filled<OneLineLevelTable>();
        case Game::EGameMode::ScrewColor: return Filled<ScrewColorLevelTable>();
        case Game::EGameMode::Adventure: return Filled<AdventureLevelTable>();
        case Game::EGameMode::HighIQ: return Filled<HighIQLevelTable>();
        default: Fail("{} has no levels", EnumName(gameMode));
    }
}

}  // namespace Service
