/*
 * Works out opponents, standings and prizes without keeping any state of its own. An opponent's
 * whole race is drawn at the start as a list of level times, and a standing at any moment comes
 * from adding those times up and counting the levels that fit. The running and the final ranking
 * differ only in which levels count; both then go through WriteRanks.
 */
#include "Game/Live/Race/RaceRules.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/RangeValue.h"
#include "Platform/Text.h"

using DataManagement::RaceData;
using DataManagement::RaceUser;

namespace RaceRules {
namespace {

constexpr int LevelCount = Game::GlobalProperty::SmartRaceTotalLevel;
/// The time of a level that was never finished.
constexpr float UnfinishedSeconds = 99999;
constexpr float RealNameChance = 0.7f;
constexpr int PlayerNumbers = 9999;
constexpr RangeFloatValue FallbackLevelSeconds{120, 240};

// Reads a setting such as "90-150" as 90 to 150 seconds. A part that is not a number becomes 0 and
// fails the check, as do a missing or extra part and a reversed range; all of these end in the
// fallback.
RangeFloatValue LevelSecondsOf(int opponent) {
    const ConfigValue setting(fmt::format("SmartRace_OpponentTimeRequire_{0}", opponent));
    const std::vector<std::string> ends = Split(setting.GetString(), '-');
    const float min = ParseFloat(ends.front()).value_or(0);
    const float max = ParseFloat(ends.back()).value_or(0);
    // The upper bound stays below UnfinishedSeconds, so a drawn time can't be mistaken for the
    // mark of an unfinished level.
    if (ends.size() == 2 && min > 0 && min <= max && max < UnfinishedSeconds) {
        return {min, max};
    }
    Log::Info("{} is no range of seconds", setting.key);
    return FallbackLevelSeconds;
}

std::string DrawName(const std::string& country) {
    const SmartRaceNameEntity* names = Service::DatabaseService::SmartRaceTable().GetItem(country);
    // The chance matters only where the table has an entry for the country; elsewhere the name is
    // always a numbered one.
    if (names && Engine::Random().Value() < RealNameChance) {
        return names->GetRandom();
    }
    return fmt::format("Player{0}", Engine::Random().Range(0, PlayerNumbers));
}

/// `counts` is asked with a level's own time and the moment at which it ended.
void CountLevels(RaceUser& racer, const std::function<bool(float seconds, float end)>& counts) {
    // Both totals start from zero, so counting again replaces the earlier result. Level times of
    // 100 and 150 end at 100 and 250, so 200 seconds into a race one level counts, with a success
    // time of 100.
    racer.totalFinishedLevel = 0;
    racer.totalSuccessSolveTime = 0;
    float end = 0;
    for (const float seconds : racer.timeToSolveALevel) {
        end += seconds;
        if (counts(seconds, end)) {
            ++racer.totalFinishedLevel;
            racer.totalSuccessSolveTime += seconds;
        }
    }
}

void WriteRanks(RaceData& race) {
    std::vector<RaceUser*> order;
    for (auto& [id, racer] : race.racers) {
        order.push_back(&racer);
    }
    std::ranges::stable_sort(order, {}, [](const RaceUser* racer) {
        // More levels come first, then less time: 3 levels in 400 seconds beat 3 in 450, which
        // beat 2 in 200. Equal racers keep their order in the record and still get different
        // ranks.
        return std::pair(-racer->totalFinishedLevel, racer->totalSuccessSolveTime);
    });
    int rank = 0;
    for (RaceUser* racer : order) {
        racer->rank = ++rank;
    }
}

}  // namespace

RaceUser DrawOpponent(int number, float timeLimitSeconds) {
    RaceUser opponent{.ID = fmt::format("User{0}", number), .rank = number + 1};
    opponent.country = Service::DatabaseService::SmartRaceTable().GetRandomCountry();
    opponent.userName = DrawName(opponent.country);
    const RangeFloatValue levelSeconds = LevelSecondsOf(number);
    for (int level = 0; level < LevelCount; ++level) {
        opponent.FinishLevel(levelSeconds.GetRandom());
    }
    // Cuts the total but not the level times. CalculateFinalRank uses this total to leave out
    // levels that would end after the time limit.
    opponent.totalTime = std::min(opponent.totalTime, timeLimitSeconds);
    return opponent;
}

void CalculateRank(RaceData& race, float elapsedSeconds) {
    for (auto& [id, racer] : race.racers) {
        CountLevels(racer, [&](float, float end) { return end <= elapsedSeconds; });
    }
    WriteRanks(race);
}

void CalculateFinalRank(RaceData& race) {
    for (auto& [id, racer] : race.racers) {
        // Missing levels are filled with the marker time. The list is then full, so a second call
        // adds nothing.
        while (std::ssize(racer.timeToSolveALevel) < LevelCount) {
            racer.FinishLevel(UnfinishedSeconds);
        }
        CountLevels(racer, [total = std::trunc(racer.totalTime)](float seconds, float end) {
            // The marker is tested separately from the total. With a limit of 500 and level times
            // of 200 each, the ends 200 and 400 count and 600 does not. Fractions are dropped on
            // both sides, so an end within the same whole second as the total still counts.
            return seconds != UnfinishedSeconds && std::trunc(end) <= total;
        });
    }
    WriteRanks(race);
}

std::vector<Reward> RewardsFor(int rank) {
    return Game::RewardHandler::GetRewards(ConfigValue(fmt::format("RaceRewards_{0}", rank)).GetString());
}

std::string_view OrdinalEnding(int rank) {
    constexpr std::array<std::string_view, RacerCount> RankOrders{"st", "nd", "rd", "th", "th"};
    // Ranks outside the range take the nearest ending, so 0 gives "st" and 9 gives "th". If
    // RacerCount grows, the list needs more entries, or the new places get an empty ending.
    return RankOrders[std::clamp(rank, 1, RacerCount) - 1];
}

}  // namespace RaceRules
