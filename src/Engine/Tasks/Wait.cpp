/*
 * Holds suspended tasks and resumes them from the frame loop. Awaiting a `Wait` puts its address
 * in the list of its phase; `Resume` later asks `IsOver` about the listed waits and resumes the
 * coroutines of those that are over, and `await_resume` then returns or throws inside the task.
 */
#include "Engine/Tasks/Wait.h"

#include <array>

namespace Engine {
namespace {
std::array<std::vector<Wait*>, 2> pending;
}  // namespace

Wait::Wait(Phase when, std::function<bool()> condition, CancellationToken cancellation)
    : phase(when), isOver(std::move(condition)), token(std::move(cancellation)) {}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    waiter = coroutine;
    beganInFrame = Time::Frame();
    pending[static_cast<int>(phase)].push_back(this);
}

void Wait::await_resume() const {
    if (token.IsCancelled()) {
        throw Cancelled{};
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool Wait::IsOver() {
    if (token.IsCancelled()) {
        return true;
    }
    // `Resume` may run later in the frame in which the wait began: one begun in frame 10 ends in
    // frame 11 at the earliest.
    if (phase == Phase::Update && beganInFrame == Time::Frame()) {
        return false;
    }
    try {
        return !isOver || isOver();
    } catch (...) {
        // Kept for `await_resume`, so that the awaiting task gets the exception and the pass goes
        // on to the other waits.
        failure = std::current_exception();
        return true;
    }
}

void Wait::Resume(Phase phase) {
    std::vector<Wait*>& waits = pending[static_cast<int>(phase)];
    // Resumed tasks append their next waits, which belong to the next pass.
    const std::size_t count = waits.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (waits[index]->IsOver()) {
            // The slot is emptied first, because the `Wait` may be gone once its coroutine runs
            // on, and new waits may reallocate the vector.
            std::exchange(waits[index], nullptr)->waiter.resume();
        }
    }
    std::erase(waits, nullptr);
}

void Wait::DropAll() {
    pending = {};
}

Wait NextFrame(CancellationToken token) {
    return {Wait::Phase::Update, {}, std::move(token)};
}

Wait NextFixedStep(CancellationToken token) {
    return {Wait::Phase::FixedStep, {}, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Phase::Update, std::move(condition), std::move(token)};
}

Wait Delay(float seconds, CancellationToken token) {
    return Delay(seconds, Clock::Scaled, std::move(token));
}

Wait Delay(float seconds, Clock clock, CancellationToken token) {
    const double end = Time::Now(clock) + seconds;
    return WaitUntil([clock, end] { return Time::HasReached(end, clock); }, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    if (frames > 0) {
        co_await WaitUntil([end = Time::Frame() + frames] { return Time::Frame() >= end; }, token);
    }
}

}  // namespace Engine
