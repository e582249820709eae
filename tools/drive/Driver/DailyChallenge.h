#pragma once

#include "Driver/Driver.h"

// What the driver knows about the daily challenge.
namespace Drive::DailyChallenge {

/// The pieces, each with its "color".
Json Describe();
/// Sorts the bolts, from wherever they stand.
void Solve(Driver& game, float pauseSeconds);

}  // namespace Drive::DailyChallenge
