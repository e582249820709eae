#pragma once

#include "Game/Prelude.h"

/// Turns a request that answers through a callback into a task: `ask` is handed that callback at once. Only the first
/// answer counts.
///
///     const auto flow = co_await AnswerTo<Flow>([&](auto answer) { review.RequestFlow(answer); });
template <class T, class Ask>
Task<T> AnswerTo(Ask ask) {
    const auto first = std::make_shared<std::optional<T>>();
    ask(std::function<void(T)>([first](T value) { *first = first->value_or(std::move(value)); }));
    if (!*first) {
        co_await WaitUntil([first] { return first->has_value(); });
    }
    co_return **first;
}

/// The same with a time limit on the unscaled clock, which under a stepped clock is the one that the game lives by:
/// none when it has passed without an answer. A later answer is dropped.
template <class T, class Ask>
Task<std::optional<T>> AnswerWithin(float seconds, Ask ask) {
    const auto first = std::make_shared<std::optional<T>>();
    ask(std::function<void(T)>([first](T value) { *first = first->value_or(std::move(value)); }));
    const double deadline = Time::Now(Clock::Unscaled) + seconds;
    co_await WaitUntil([&] { return first->has_value() || Time::HasReached(deadline, Clock::Unscaled); });
    co_return *first;
}

/// Waits until `condition` holds or the time is up, and says which. It does not wait when the condition holds already.
inline Task<bool> WaitAtMost(float seconds, std::function<bool()> condition, CancellationToken token = {},
                             Clock clock = Clock::Scaled) {
    const double end = Time::Now(clock) + seconds;
    if (!condition()) {
        co_await WaitUntil([&] { return condition() || Time::Now(clock) > end; }, token);
    }
    co_return condition();
}
