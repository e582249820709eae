#include "Engine/Core/Time.h"

#include "Engine/Core/Math.h"

namespace Engine::Time {
namespace {
/// After a longer stall game time slips, so that physics catches up a few steps at most.
constexpr float MaxScaledFrameSeconds = 0.1f;
constexpr int MaxStepsPerFrame = 5;
/// Keeps a delay of a whole number of frames from taking one more through rounding.
constexpr double ClockSlackSeconds = 1e-5;

double scaledNow = 0;
double unscaledNow = 0;
float scaledDelta = 0;
float unscaledDelta = 0;
std::int64_t frame = 0;
float timeScale = 1;
float fixedStep = DefaultFixedStep;
float unsimulated = 0;
}  // namespace

double Now(Clock clock) {
    return clock == Clock::Scaled ? scaledNow : unscaledNow;
}

bool HasReached(double moment, Clock clock) {
    return Now(clock) >= moment - ClockSlackSeconds;
}

float Delta(Clock clock) {
    return clock == Clock::Scaled ? scaledDelta : unscaledDelta;
}

std::int64_t Frame() {
    return frame;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

float FixedStep() {
    return fixedStep;
}

void SetFixedStep(float seconds) {
    fixedStep = std::max(seconds, 0.0f);
}

float FixedFraction() {
    return fixedStep > 0 ? Clamp01(unsimulated / fixedStep) : 1;
}

void Restart() {
    scaledNow = unscaledNow = 0;
    scaledDelta = unscaledDelta = unsimulated = 0;
    frame = 0;
    timeScale = 1;
    fixedStep = DefaultFixedStep;
}

int Advance(float realSeconds) {
    ++frame;
    unscaledDelta = realSeconds;
    scaledDelta = std::min(realSeconds, MaxScaledFrameSeconds) * timeScale;
    unscaledNow += unscaledDelta;
    scaledNow += scaledDelta;
    if (fixedStep <= 0) {
        return 0;
    }
    unsimulated += scaledDelta;
    const float due = std::floor(unsimulated / fixedStep);
    unsimulated = std::max(0.0f, unsimulated - due * fixedStep);
    return static_cast<int>(std::min<float>(due, MaxStepsPerFrame));
}

}  // namespace Engine::Time
