#include "Engine/Tasks/Timer.h"

#include "Engine/Tasks/Wait.h"

namespace Engine {
namespace {

Task<> Tick(float seconds, bool repeats, Clock clock, std::function<void()> action, CancellationToken run,
            CancellationToken owner) {
    const auto stopped = [&] { return run.IsCancelled() || owner.IsCancelled(); };
    double due = Time::Now(clock);
    while (true) {
        // Counted from the last due time, so that ticks do not drift, but never far enough back to come in a burst.
        due = std::max(due + seconds, Time::Now(clock));
        co_await WaitUntil([&] { return stopped() || Time::HasReached(due, clock); });
        if (stopped()) {
            co_return;
        }
        Guarded(action);
        if (!repeats) {
            co_return;
        }
    }
}

}  // namespace

void Timer::Start(float seconds, std::function<void()> action, Clock clock) {
    Tick(seconds, false, clock, std::move(action), run.Restart(), ownerLife).Forget();
}

void Timer::Repeat(float intervalSeconds, std::function<void()> action, Clock clock) {
    Tick(intervalSeconds, true, clock, std::move(action), run.Restart(), ownerLife).Forget();
}

}  // namespace Engine
