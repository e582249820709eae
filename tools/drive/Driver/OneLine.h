#pragma once

#include "Driver/Driver.h"

// What the driver knows about the OneLine mode.
namespace Drive::OneLine {

/// "nodes" with their names, "paths" with the travels that each has left, and the "stroke" drawn so far as segments
/// "A_B".
Json Describe();
/// Presses the first of these nodes, drags through the others, pausing before each, and lifts the finger.
void Draw(Driver& game, const std::vector<int>& nodes, float pauseSeconds = 0);
/// Draws the stored solution on an untouched figure.
void Solve(Driver& game, float pauseSeconds);

}  // namespace Drive::OneLine
