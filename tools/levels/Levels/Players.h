#pragma once

#include "Levels/Workbench.h"

// Simulated players, who play by taps under the game's own rules and physics.
namespace Levels {

/// Before each move, at the two paces at which every solution must win.
inline constexpr float QuickPauseSeconds = 0;
inline constexpr float SlowPauseSeconds = 0.85f;

/// The shortest solution that turns up in that many tries and that wins at a quick and at a slow pace, as a board's
/// file spells it. None when no try wins.
std::optional<std::string> FindSolution(Workbench& bench, int tries);

/// Seconds for a round with that many moves, at a person's pace and with room to think.
int TimeLimitFor(int moves);

/// The share of that many rounds that a careless player wins inside the time limit. That player moves any bolt that
/// holds or props a block, to any hole that takes it.
float CarelessWinRate(Workbench& bench, int rounds, int timeLimit);

}  // namespace Levels
