#pragma once

#include "Engine/Core/Log.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

/// Tells a wait to give up. A default token never does.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return cancelled && *cancelled; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : cancelled(std::move(flag)) {}

    std::shared_ptr<const bool> cancelled;
};

/// Hands out tokens, and cancels them on request or when it is destroyed.
class CancellationSource {
public:
    CancellationSource() = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    CancellationToken Token() const { return CancellationToken(cancelled); }
    bool IsCancelled() const { return *cancelled; }
    void Cancel() { *cancelled = true; }
    /// Cancels the tokens handed out so far and gives a fresh one: "the new run replaces the old".
    CancellationToken Restart() {
        Cancel();
        cancelled = std::make_shared<bool>(false);
        return Token();
    }

private:
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

/// Something that can be destroyed while others still refer to it. Refs to it go empty, its listeners are skipped,
/// and, when a shared_ptr owns it, its member coroutines keep its memory alive.
class Lifetime : public std::enable_shared_from_this<Lifetime> {
public:
    virtual ~Lifetime() = default;

    bool IsDestroyed() const { return life.IsCancelled(); }
    /// Cancelled when this is destroyed.
    CancellationToken WhileAlive() const { return life.Token(); }

protected:
    void EndLife() { life.Cancel(); }

private:
    CancellationSource life;
};

/// A class's name without its namespaces.
std::string ShortName(const std::type_info& type);

/// How one object remembers another: empty once the target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : target(&object), life(object.WhileAlive()) {}
    Ref(T* object) : target(object), life(object ? object->WhileAlive() : CancellationToken{}) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsCancelled() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            Fail("{} is used while empty", ShortName(typeid(Ref)));
        }
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    CancellationToken life;
};

}  // namespace Engine
