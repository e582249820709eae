#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Time.h"

#include <functional>

namespace Engine {

/// A call in the future that ends with its owner. Starting it again replaces what it was doing.
/// Declare it as a member: `Timer closing{*this};`.
class Timer {
public:
    explicit Timer(const Lifetime& owner) : ownerLife(owner.WhileAlive()) {}

    void Start(float seconds, std::function<void()> action, Clock clock = Clock::Scaled);
    /// Calls `action` after each interval, at most once a frame; an interval of 0 means every frame.
    void Repeat(float intervalSeconds, std::function<void()> action, Clock clock = Clock::Scaled);
    void Stop() { run.Cancel(); }

private:
    CancellationToken ownerLife;
    CancellationSource run;
};

}  // namespace Engine
