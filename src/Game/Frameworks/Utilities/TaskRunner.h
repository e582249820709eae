#pragma once

#include "Game/Prelude.h"

/// Waits for tasks under one cancellation, which ends the waits and leaves the tasks running.
class TaskRunner {
public:
    /// Fails once the runner has been cancelled.
    template <class T>
    Task<T> Run(Task<T> task) {
        if (cts.IsCancelled()) {
            Fail("The task runner is spent");
        }
        co_return co_await Engine::WithCancellation(std::move(task), cts.Token());
    }
    void Cancel() { cts.Cancel(); }

private:
    CancellationSource cts;
};
