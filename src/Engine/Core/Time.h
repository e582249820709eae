#pragma once

#include <cstdint>

namespace Engine {

enum class Clock {
    Scaled,    ///< Game time, which follows the time scale.
    Unscaled,  ///< Real time.
};

/// The frame clocks, in seconds.
namespace Time {
inline constexpr float DefaultFixedStep = 0.02f;

/// Since the start of the run.
double Now(Clock clock = Clock::Scaled);
/// Whether the clock stands at `moment` or past it, rounding errors aside.
bool HasReached(double moment, Clock clock = Clock::Scaled);
/// The length of this frame.
float Delta(Clock clock = Clock::Scaled);
std::int64_t Frame();

float Scale();
void SetScale(float scale);
/// Game time per physics step; no step runs while it is 0.
float FixedStep();
void SetFixedStep(float seconds);
/// How far this frame lies between the last physics step (0) and the next (1).
float FixedFraction();

/// For the frame loop: begins a frame and returns the number of physics steps that are due.
int Advance(float realSeconds);
/// Back to frame 0 at time 0, as a run begins.
void Restart();
}  // namespace Time

}  // namespace Engine
