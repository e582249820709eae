#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// What a task awaits to be resumed by the frame loop, never sooner than the next frame or physics step.
/// Once its token is cancelled it throws `Cancelled` instead.
class [[nodiscard]] Wait {
public:
    enum class Phase { Update, FixedStep };

    Wait(Phase when, std::function<bool()> condition, CancellationToken cancellation);

    bool await_ready() const { return token.IsCancelled(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const;

    /// For the frame loop: resumes the waits of one phase that are over, in the order in which they began.
    static void Resume(Phase phase);
    static void DropAll();

private:
    bool IsOver();

    Phase phase;
    std::function<bool()> isOver;
    CancellationToken token;
    std::int64_t beganInFrame = 0;
    std::coroutine_handle<> waiter;
    std::exception_ptr failure;  ///< Thrown by the condition.
};

Wait NextFrame(CancellationToken token = {});
Wait NextFixedStep(CancellationToken token = {});
/// Tests `condition` once a frame, from the next frame on.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Waits in game time.
Wait Delay(float seconds, CancellationToken token = {});
Wait Delay(float seconds, Clock clock, CancellationToken token = {});
/// Does not wait at all for 0 frames or fewer.
Task<> DelayFrames(int frames, CancellationToken token = {});

/// Ends when all have ended, with the first failure or cancellation among them.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            first = first ? first : std::current_exception();
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

/// Waits for `task` unless `token` is cancelled first. The task itself goes on either way.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!task.IsDone()) {
        co_await WaitUntil([&task] { return task.IsDone(); }, token);
    }
    co_return co_await task;
}

}  // namespace Engine
