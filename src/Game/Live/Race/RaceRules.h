#pragma once

#include "Game/DataManagement/RaceData.h"
#include "Game/Economy/Reward.h"

/// Who races, who is ahead, and what each place wins.
namespace RaceRules {

inline constexpr int RacerCount = 5;

/// A rival with all of its level times drawn in advance. `number` runs from 1.
DataManagement::RaceUser DrawOpponent(int number, float timeLimitSeconds);

/// Counts the levels that each racer has finished so many seconds into the race, and ranks by them.
void CalculateRank(DataManagement::RaceData& race, float elapsedSeconds);
/// The same for a race that is over. Repeating it changes nothing.
void CalculateFinalRank(DataManagement::RaceData& race);

std::vector<Reward> RewardsFor(int rank);
/// "nd" for 2.
std::string_view OrdinalEnding(int rank);

}  // namespace RaceRules
