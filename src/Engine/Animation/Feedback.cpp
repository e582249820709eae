/*
 * Starts all steps of a sequence together, each as its own task that waits out its own delay.
 */
#include "Engine/Animation/Feedback.h"

#include "Engine/Tasks/Wait.h"

namespace Engine {

void FeedbackSequence::Play(float intensity) {
    // Read once, so that delayed steps play where the object was at the start.
    const Vec2 position = Root().Position();
    for (const auto& step : steps) {
        PlayStep(step.get(), position, intensity).Forget();
    }
}

Task<> FeedbackSequence::PlayStep(Feedback* step, Vec2 position, float intensity) {
    if (step->delay > 0) {
        co_await Delay(step->delay, Clock::Unscaled, WhileAlive());
    }
    step->Play(position, intensity);
}

}  // namespace Engine
