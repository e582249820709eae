#pragma once

#include "Game/Frameworks/Observer/EventArguments.h"

#include <any>
#include <map>

/// The global event bus. Ordinary listeners are dropped on every return to the home scene; permanent ones stay.
/// A key's arguments are checked when the code is compiled:
///
///     Messenger::AddListener<EventKey::LevelClear>(this, &Round::OnLevelClear);
///     Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
class Messenger {
public:
    static constexpr bool Permanent = true;
    static constexpr int DefaultOrder = 9999999;

    template <EventKey Key>
    using Callback = typename EventArguments<Key>::Callback;

    /// Told of every broadcast before its listeners are.
    static inline Engine::Event<EventKey> onBroadcast;

    /// Takes a method of `owner` or a lambda. With the default order, the first listener of a key is called last and
    /// the others in the order in which they came.
    template <EventKey Key, class Owner, class Listener>
    static void AddListener(Owner* owner, Listener listener, bool permanent = false, int order = DefaultOrder) {
        Callback<Key>& listeners = Listeners<Callback<Key>>(Key, permanent);
        listeners.Insert(std::max(0, std::min(order, static_cast<int>(listeners.Count()) - 1)), owner,
                         std::move(listener));
        Table(permanent)[Key].removeAll = [&listeners](const Engine::Lifetime* gone) { listeners.RemoveAll(gone); };
    }

    template <EventKey Key, class Method>
    static void RemoveListener(const Engine::Lifetime* owner, Method method, bool permanent = false) {
        Listeners<Callback<Key>>(Key, permanent).Remove(owner, method);
    }

    /// Removes all that `owner` listens to. One that is destroyed needs no removing.
    static void RemoveListeners(const Engine::Lifetime* owner);

    /// Calls the ordinary listeners and then the permanent ones. The failure of one ends the broadcast.
    template <EventKey Key, class... Args>
    static void Broadcast(Args&&... args) {
        Send<Callback<Key>>(Key, args...);
    }

    /// For a key that comes from data. Fails if its listeners take arguments.
    static void Broadcast(EventKey key) { Send<Engine::Event<>>(key); }

    static void Cleanup(bool includePermanent);

private:
    struct DelegateList {
        std::any callbacks;  ///< The key's `Callback`.
        std::function<void(const Engine::Lifetime*)> removeAll;
    };

    static std::map<EventKey, DelegateList>& Table(bool permanent);

    template <class List>
    static List& Listeners(EventKey key, bool permanent) {
        std::any& callbacks = Table(permanent)[key].callbacks;
        return callbacks.has_value() ? std::any_cast<List&>(callbacks) : callbacks.emplace<List>();
    }

    template <class List, class... Args>
    static void Send(EventKey key, Args&... args) {
        onBroadcast(key);
        for (const bool permanent : {false, true}) {
            if (Table(permanent).contains(key)) {
                Listeners<List>(key, permanent)(args...);
            }
        }
    }
};
