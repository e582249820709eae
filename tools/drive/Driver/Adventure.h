#pragma once

#include "Driver/Driver.h"

// What the driver knows about the Adventure mode.
namespace Drive::Adventure {

/// The pieces of the open zone, with "stage", "keys" and "keysFound".
Json Describe();
/// Plays the open stage's stored solution until its key is found, and waits for the key to be taken.
void FindKey(Driver& game, float pauseSeconds = 0);
/// Finds the keys of all stages that are left, closing the screens between them.
void Solve(Driver& game, float pauseSeconds);

}  // namespace Drive::Adventure
