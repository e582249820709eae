#pragma once

#include "Game/Prelude.h"

/// Freezes and restores the time of the whole game.
namespace Game::TimeHandler {

inline void Pause() {
    Time::SetFixedStep(0);
    Time::SetScale(0);
}

inline void UnPause() {
    Time::SetFixedStep(Time::DefaultFixedStep);
    Time::SetScale(1);
}

/// Pauses until the guard goes.
inline ScopeGuard Freeze() {
    Pause();
    return ScopeGuard(UnPause);
}

}  // namespace Game::TimeHandler
