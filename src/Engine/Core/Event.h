#pragma once

#include "Engine/Core/Lifetime.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Engine {

/// Who listens: an object and, unless the listener is a lambda, its method.
struct ListenerId {
    const Lifetime* owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};

    template <class Callable>
    static ListenerId Of(const Lifetime* owner, const Callable& callable) {
        ListenerId id{owner};
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            std::memcpy(id.method.data(), &callable, sizeof callable);
        }
        return id;
    }
    bool operator==(const ListenerId&) const = default;
};

/// The one multicast callback. It calls a snapshot of its listeners and skips those whose owner is destroyed;
/// a listener's failure ends the call and reaches the caller. Those of destroyed owners are dropped whenever a
/// listener comes or goes, so that an event that is seldom raised does not gather them.
template <class... Args>
class Event {
public:
    /// Adds a method of `owner`, or a lambda that must not outlive it. A task that it returns runs on by itself.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        Insert(listeners.size(), owner, std::move(callable));
    }
    /// Adds a listener that stays as long as the event.
    void Add(std::function<void(Args...)> call) {
        if (call) {
            DropDestroyed();
            listeners.push_back(std::make_shared<const Listener>(Listener{{}, {}, std::move(call)}));
        }
    }
    template <class Owner, class Callable>
    void Insert(std::size_t index, Owner* owner, Callable callable) {
        DropDestroyed();
        index = std::min(index, listeners.size());
        Listener listener{ListenerId::Of(owner, callable), owner->WhileAlive(), {}};
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            listener.call = [owner, callable](Args... args) { (void)(owner->*callable)(args...); };
        } else {
            listener.call = [callable](Args... args) { (void)callable(args...); };
        }
        listeners.insert(listeners.begin() + index, std::make_shared<const Listener>(std::move(listener)));
    }

    /// Removes one registration of the method, if there is any.
    template <class Method>
    void Remove(const Lifetime* owner, Method method) {
        DropDestroyed();
        const ListenerId id = ListenerId::Of(owner, method);
        const auto found = std::ranges::find_if(listeners, [&](const auto& listener) { return listener->id == id; });
        if (found != listeners.end()) {
            listeners.erase(found);
        }
    }
    void RemoveAll(const Lifetime* owner) {
        std::erase_if(listeners, [owner](const auto& listener) {
            return listener->id.owner == owner || listener->life.IsCancelled();
        });
    }
    void Clear() { listeners.clear(); }

    /// The number of living listeners.
    std::size_t Count() {
        DropDestroyed();
        return listeners.size();
    }

    void operator()(Args... args) {
        DropDestroyed();
        for (const auto& listener : std::vector(listeners)) {
            if (!listener->life.IsCancelled()) {
                listener->call(args...);
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        CancellationToken life;
        std::function<void(Args...)> call;
    };

    void DropDestroyed() {
        std::erase_if(listeners, [](const auto& listener) { return listener->life.IsCancelled(); });
    }

    std::vector<std::shared_ptr<const Listener>> listeners;
};

}  // namespace Engine
