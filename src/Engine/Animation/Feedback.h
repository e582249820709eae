#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// One step of a feedback sequence: a sound, an effect, a message.
class Feedback {
public:
    virtual ~Feedback() = default;

    bool Active = true;
    float delay = 0;     ///< Real seconds from the start of the sequence.
    float duration = 0;  ///< How long the step lasts once it has played.

    virtual void Play(Vec2 position, float intensity) = 0;
};

/// A step that calls a function, such as one that starts particles or an animation.
class FeedbackCall final : public Feedback {
public:
    explicit FeedbackCall(std::function<void()> action) : call(std::move(action)) {}
    void Play(Vec2, float) override {
        if (Active) {
            call();
        }
    }

private:
    std::function<void()> call;
};

/// Plays its steps at its object's position, each after its delay.
class FeedbackSequence final : public Component {
public:
    template <std::derived_from<Feedback> Step, class... Args>
    Step& Add(Args&&... args) {
        return static_cast<Step&>(*steps.emplace_back(std::make_unique<Step>(std::forward<Args>(args)...)));
    }

    void Play(float intensity = 1);

private:
    Task<> PlayStep(Feedback* step, Vec2 position, float intensity);

    std::vector<std::unique_ptr<Feedback>> steps;
};

}  // namespace Engine
