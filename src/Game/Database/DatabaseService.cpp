#include "Game/Database/DatabaseService.h"

namespace Service {
namespace {

/// Holds one table and fills it on first use.
template <class T>
class TablePack {
public:
    T& GetTable() {
        if (!isLoaded) {
            table.Clear();
            table.GetDatabase();
            isLoaded = true;
        }
        return table;
    }

private:
    T table;
    bool isLoaded = false;
};

template <class T>
T& Filled() {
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

LevelTable& DatabaseService::GetLevelData(Game::EGameMode gameMode) {
    switch (gameMode) {
        case Game::EGameMode::Normal: return Filled<TormelkLevelTable>();
        case Game::EGameMode::DailyChallenge: return Filled<DailyChallengeLevelTable>();
        case Game::EGameMode::ReradAro: return Filled<ReradAroLevelTable>();
        case Game::EGameMode::OneLine: return Filled<OneLineLevelTable>();
        case Game::EGameMode::ScrewColor: return Filled<ScrewColorLevelTable>();
        case Game::EGameMode::Adventure: return Filled<AdventureLevelTable>();
        case Game::EGameMode::HighIQ: return Filled<HighIQLevelTable>();
        default: Fail("The game mode {} has no level table", static_cast<int>(gameMode));
    }
}

}  // namespace Service
