#pragma once

#include "Engine/Core/Log.h"

#include <functional>
#include <utility>

namespace Engine {

/// Undoes a lock, a pause or a busy flag on every way out of a scope, a cancelled task included.
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> onExit) : undo(std::move(onExit)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : undo(std::exchange(other.undo, {})) {}
    ScopeGuard& operator=(ScopeGuard&& other) noexcept {
        Release();
        undo = std::exchange(other.undo, {});
        return *this;
    }
    ~ScopeGuard() { Release(); }

    /// Sets `flag` until the guard goes.
    static ScopeGuard Raise(bool& flag) {
        flag = true;
        return ScopeGuard([&flag] { flag = false; });
    }
    /// Undoes now.
    void Release() {
        if (const auto action = std::exchange(undo, {})) {
            Guarded(action);
        }
    }
    /// Never undoes.
    void Dismiss() { undo = {}; }

private:
    std::function<void()> undo;
};

}  // namespace Engine
