/*
 * Ends coroutines and hands their outcome to those who wait. `FinalStep` frees the finished
 * coroutine and then calls `Finish`, which resumes the waiters in turn; `Cancel` ends a state
 * early by the same road.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Tasks/Wait.h"

#include <utility>

namespace Engine {
namespace {
std::list<std::coroutine_handle<>> liveCoroutines;
bool abandoning = false;

Task<> Watch(std::shared_ptr<Detail::TaskState> state, CancellationToken token) {
    co_await WaitUntil([&] { return state->IsDone() || token.IsCancelled(); });
    state->Cancel();
}
}  // namespace

namespace Detail {

TaskState::~TaskState() {
    if (exception && !observed) {
        Guarded([this] { std::rethrow_exception(exception); });
    }
}

void TaskState::Finish() {
    done = true;
    if (abandoning) {
        return;
    }
    for (const std::coroutine_handle<> waiter : std::exchange(waiters, {})) {
        waiter.resume();
    }
}

void TaskState::Cancel() {
    if (done) {
        return;
    }
    exception = std::make_exception_ptr(Cancelled{});
    // Counts as seen, so the destructor does not report a cancellation.
    observed = true;
    Finish();
}

void TaskState::RethrowIfEndedBadly() {
    observed = true;
    if (exception) {
        std::rethrow_exception(exception);
    }
}

void LiveCoroutine::Enrol(std::coroutine_handle<> handle) {
    entry = liveCoroutines.insert(liveCoroutines.end(), handle);
}

LiveCoroutine::~LiveCoroutine() {
    liveCoroutines.erase(entry);
}

void FinalStep::await_suspend(std::coroutine_handle<> coroutine) noexcept {
    // Moved to a local first, because destroying the coroutine destroys this `FinalStep` as well.
    const std::shared_ptr<TaskState> finished = std::move(state);
    coroutine.destroy();
    finished->Finish();
}

void CancelWith(std::shared_ptr<TaskState> state, CancellationToken token) {
    Watch(std::move(state), std::move(token)).Forget();
}

}  // namespace Detail

void AbandonTasks() {
    abandoning = true;
    // Each destroyed frame removes its own entry through `LiveCoroutine`. The end of the list is
    // read anew each time, since destructors may change it.
    while (!liveCoroutines.empty()) {
        const std::coroutine_handle<> newest = liveCoroutines.back();
        newest.destroy();
    }
    Wait::DropAll();
    abandoning = false;
}

}  // namespace Engine
