#pragma once

#include "Engine/Core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <list>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

/// The outcome of a task, shared by all its handles.
class TaskState {
public:
    ~TaskState();

    bool IsDone() const { return done; }
    void ResumeWhenDone(std::coroutine_handle<> waiter) { waiters.push_back(waiter); }
    void SetException(std::exception_ptr thrown) { exception = std::move(thrown); }
    /// Resumes the waiters, first come first served.
    void Finish();
    void Cancel();
    void RethrowIfEndedBadly();

private:
    std::vector<std::coroutine_handle<>> waiters;
    std::exception_ptr exception;
    bool done = false;
    bool observed = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Enrols a coroutine, so that the end of the run can free those that are still waiting.
class LiveCoroutine {
public:
    LiveCoroutine() = default;
    LiveCoroutine(const LiveCoroutine&) = delete;
    ~LiveCoroutine();
    void Enrol(std::coroutine_handle<> handle);

private:
    std::list<std::coroutine_handle<>>::iterator entry;
};

/// Frees the coroutine, and with it its guards, before its waiters go on.
struct FinalStep {
    std::shared_ptr<TaskState> state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) noexcept;
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<const Lifetime> self;  ///< The object of a member coroutine.
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    LiveCoroutine live;

    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseBase<void> {
    std::shared_ptr<const Lifetime> self;
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
    LiveCoroutine live;

    void return_void() {}
};

/// Cancels `state` in the first frame that finds `token` cancelled and `state` not done.
void CancelWith(std::shared_ptr<TaskState> state, CancellationToken token);

}  // namespace Detail

/// A coroutine that starts at once and runs to its end whoever holds this handle. Any number may await it.
/// A failure reaches those who await it, or else the error list; a cancellation only ends those who await it.
/// Take parameters by value, and never write one as a capturing lambda.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseBase<T> {
        promise_type() = default;
        template <std::derived_from<Lifetime> Owner>
        explicit promise_type(const Owner& owner, const auto&...) {
            this->self = owner.weak_from_this().lock();
        }

        Task get_return_object() {
            this->live.Enrol(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        Detail::FinalStep final_suspend() noexcept { return {this->state}; }
        void unhandled_exception() { this->state->SetException(std::current_exception()); }
    };

    /// A task that is already complete.
    Task()
        requires std::is_void_v<T>
    = default;

    bool IsDone() const { return !state || state->IsDone(); }
    /// Says that nobody waits for this.
    void Forget() const {}

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->ResumeWhenDone(waiter); }
    T await_resume() const {
        if (state) {
            state->RethrowIfEndedBadly();
        }
        if constexpr (!std::is_void_v<T>) {
            return *state->value;
        }
    }

private:
    template <class>
    friend class CompletionSource;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> shared) : state(std::move(shared)) {}

    std::shared_ptr<Detail::TaskResult<T>> state;
};

/// A task that is ended by hand. Only the first ending counts; its waiters go on inside that call.
template <class T = void>
class CompletionSource {
public:
    /// The task is cancelled when `owner` is, or when this source is destroyed.
    explicit CompletionSource(CancellationToken owner = {}) : token(std::move(owner)) {}
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;
    ~CompletionSource() { Cancel(); }

    Task<T> GetTask() {
        if (token) {
            Detail::CancelWith(state, *std::exchange(token, std::nullopt));
        }
        return Task<T>(state);
    }
    bool IsDone() const { return state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) {
        if (IsDone()) {
            return;
        }
        state->value.emplace(std::forward<Value>(value)...);
        std::shared_ptr(state)->Finish();
    }
    void Cancel() { std::shared_ptr(state)->Cancel(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    std::optional<CancellationToken> token;  ///< Until it is being watched.
};

/// For the end of the run: frees every coroutine that is still waiting, without resuming any.
void AbandonTasks();

}  // namespace Engine
