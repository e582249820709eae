#pragma once

#include "Game/Database/BoosterTable.h"
#include "Game/Database/ConfigTable.h"
#include "Game/Database/IAPProductTable.h"
#include "Game/Database/ItemTable.h"
#include "Game/Database/LevelTable.h"
#include "Game/Database/PassTable.h"
#include "Game/Database/RewardTables.h"
#include "Game/Database/SmartRaceTable.h"
#include "Game/Database/StoreTable.h"
#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace Service {

/// The door to the game's static content. A table is filled when it is first asked for; a fill that fails reaches
/// the caller and is tried again the next time. Tables belong to the process, so pointers to records stay good.
class DatabaseService final : public ServiceSO {
public:
    static const ::StoreTable& StoreTable();
    static const ::BoosterTable& BoosterTable();
    static const ::ConfigTable& ConfigTable();
    static const ::ItemTable& ItemTable();
    static const LuckySpinRewardTable& LuckyWheelRewardTable();
    static const ::IAPProductTable& IAPProductTable();
    static const ::DailyGiftTable& DailyGiftTable();
    static const ::DailyChallengeTable& DailyChallengeTable();
    static const ::BattlePassTable& BattlePassTable();
    static const ::SeasonMissionTable& SeasonMissionTable();
    static const ::EventPassTable& EventPassTable();
    static const ::SmartRaceTable& SmartRaceTable();
    static const ::ChainOfferTable& ChainOfferTable();

    /// Fails for a mode that has no levels.
    static LevelTable& GetLevelData(Game::EGameMode gameMode);
    /// Has every table filled afresh when it is next asked for, as a run begins.
    static void Forget();
};

}  // namespace Service
