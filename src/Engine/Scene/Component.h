#pragma once

#include "Engine/Core/Lifetime.h"

#include <array>

namespace Engine {

class Object;

/// One behaviour of an object. It runs while it is enabled and its object is active; a failure in one of its steps
/// goes to the error list and stops nothing else. Its constructor cannot reach the object yet.
class Component : public Lifetime {
public:
    /// The object that carries this. Throws once this is destroyed.
    Object& Root() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Cancelled when this stops running, and already so while it does not.
    CancellationToken WhileEnabled() const { return runningSpell.Token(); }
    /// Destroys this alone and leaves its object.
    void DestroyComponent();

    /// Once, just before the first `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, after all that was enabled together with this.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After the updates and the tasks of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Once, whether or not this ever ran. The object and its children can still be used.
    virtual void OnDestroy() {}

protected:
    Component() { runningSpell.Cancel(); }

private:
    friend class Object;
    friend class Steps;

    /// Enables or disables this if that is due.
    void Synchronize();
    void NotifyDestroyed();

    Object* object = nullptr;
    CancellationSource runningSpell;
    std::array<bool, 3> hasStep{};  ///< By `Steps::Kind`: whether the class overrides it.
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool dying = false;
    bool scheduled = false;  ///< In the lists of `Steps`.
};

/// Runs the per-frame steps of all running components, in the order in which they were enabled.
class Steps {
public:
    enum Kind { FixedUpdate, Update, LateUpdate };

    static void RunStarts();
    static void Run(Kind kind);
    /// Frees what was destroyed in this frame.
    static void EndFrame();

private:
    friend class Component;
    friend class Object;

    static void Schedule(Component& component);
    static void FreeAtEndOfFrame(std::shared_ptr<Lifetime> destroyed);
};

}  // namespace Engine
