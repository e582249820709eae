/*
 * Builds small races by hand and checks the places that the rules give, first at a moment during
 * the race and then at its end. Racers are entered with the seconds they took for each level, the
 * rules write their results into the race itself, and those are read back as one list per field.
 */
#include "Game/Live/Race/RaceRules.h"

namespace {

using DataManagement::RaceData;
using DataManagement::RaceUser;

RaceUser& Enter(RaceData& race, const std::string& id, const std::vector<float>& levelSeconds) {
    RaceUser& racer = race.racers[id];
    for (const float seconds : levelSeconds) {
        racer.FinishLevel(seconds);
    }
    return racer;
}

std::vector<int> Of(const RaceData& race, int RaceUser::* field) {
    std::vector<int> values;
    // The list follows the iteration order of `racers`, and the expected lists count on that being
    // the order of entry.
    for (const auto& [id, racer] : race.racers) {
        values.push_back(racer.*field);
    }
    return values;
}

TEST(RaceRules, RankByLevelsThenTimeThenOrderOfEntry) {
    RaceData race;
    Enter(race, "slow", {50, 50, 50});
    Enter(race, "stuck", {10, 500});
    Enter(race, "quick", {40, 40, 80});
    // At 100 seconds, "slow" and "quick" have two levels each, finished at 100 and 80, and "stuck"
    // has one: ranks 2, 3, 1. At 150, "slow" has its third level, while "quick" needs 160.
    const std::pair<float, std::vector<int>> cases[] = {{0, {1, 2, 3}}, {100, {2, 3, 1}}, {150, {1, 3, 2}}};
    for (const auto& [seconds, ranks] : cases) {
        RaceRules::CalculateRank(race, seconds);
        EXPECT_EQ(Of(race, &RaceUser::rank), ranks) << seconds;
    }
}

TEST(RaceRules, FinallyCountOnlyRealLevelsWithinTheLimit) {
    RaceData race;
    Enter(race, "player", {10, 10, 10});
    Enter(race, "capped", std::vector(10, 66.7f)).totalTime = 600;
    // The second round starts from what the first one wrote, so ranking a finished race again must
    // change nothing.
    for (int repeat = 0; repeat < 2; ++repeat) {
        RaceRules::CalculateFinalRank(race);
        EXPECT_EQ(Of(race, &RaceUser::totalFinishedLevel), (std::vector{3, 9}));
        EXPECT_EQ(Of(race, &RaceUser::rank), (std::vector{2, 1}));
    }
}

}  // namespace
