#pragma once

#include "Game/DataManagement/RaceData.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Prelude.h"

enum class ELoseReason;
namespace Game {
class LevelSession;
}

/// Runs the day's race, from the win that earns it to its result. The screens hear of it through the bus.
class RaceHandler final : public Component {
public:
    static inline const ConfigValue smartRaceEnable{"SmartRace_Enable"};
    static inline const ConfigValue levelUnlock{"RaceLevelUnlock"};
    static inline const ConfigValue winRequire{"RaceDailyOpen"};
    static inline const ConfigValue raceTimeLimit{"RaceTimeLimit"};  ///< In seconds, like the next two.
    static inline const ConfigValue startWaitingTime{"RaceTimeWaitTime"};
    static inline const ConfigValue disposeTime{"RaceDisposeTime"};
    static inline const ConfigValue showInvitationCount{"RaceInvitationShowCount"};

    void UpdateData();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameFinished(Game::LevelSession& session, bool won, ELoseReason reason);
    void OnEndGameShow();
    void OnRaceJoined();
    void CreateRaceIfEarned(int level);
    void RecordPlayerLevel();
    void FindAndMatchOpponents();
    void UpdateRanking();
    void EndRace();
    void ShowLastRaceResult();

    Ref<DataManagement::RaceData> raceData;
    std::map<std::string, int> finishCount;  ///< By racer, the levels that were last announced.
    Timer ticking{*this};
    Timer showingResult{*this};
};
