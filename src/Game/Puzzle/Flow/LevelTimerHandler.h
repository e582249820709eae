#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Prelude.h"

namespace Game {

/// A round's countdown, in game time. It must be owned by a shared_ptr.
class LevelTimerHandler final : public Engine::Lifetime {
public:
    static constexpr float StepSeconds = 0.25f;

    /// The percentage of a round's time that the player gets now.
    static float TimePercentage();

    LevelTimerHandler();

    float Time = 0;  ///< Seconds left.
    float ElapsedTime = 0;
    float Multiplier = TimePercentage();
    bool isPaused = false;

    /// Completes when the time has run out; is cancelled when this is destroyed first.
    Task<> StartLevelTimer(int time);
    void Add(int bonus);
    void Pause() { isPaused = true; }
    void Continue() { isPaused = false; }
    void Destroy() { EndLife(); }
};

}  // namespace Game
