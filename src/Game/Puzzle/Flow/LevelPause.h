#pragma once

#include "Game/Prelude.h"

/// Holds the level still while something is up over it: the pause screen, a notice, an offer, an advertisement. Its
/// clock, its bombs and the taps on its board wait until the last hold has gone; the level is then as paused as the
/// first hold found it, so reading a notice over the pause screen leaves the level paused. A round that starts
/// meanwhile starts held, and one that ends meanwhile stays as its end left it.
namespace Game::LevelPause {

ScopeGuard Hold();

/// Whether something holds the level now; what counts down over a level, such as an offer, stands as long.
bool IsHeld();

}  // namespace Game::LevelPause
