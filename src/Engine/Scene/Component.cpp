/*
 * Drives components through creation, enabling, stepping and destruction. Synchronize compares
 * what a component should be doing with what it is doing and calls the matching hooks, while Steps
 * queues starts and per-step calls. Stopped components stay in the step lists until EndFrame
 * sweeps them out, just before it releases the destroyed lifetimes.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Object.h"

#include <utility>

namespace Engine {
namespace {
std::vector<Ref<Component>> starting;
std::array<std::vector<Component*>, 3> stepping;
bool someStopped = false;
std::vector<std::shared_ptr<Lifetime>> destroyedThisFrame;
}  // namespace

Object& Component::Root() const {
    if (!object || IsDestroyed()) {
        Fail("{} is used {}", ShortName(typeid(*this)), object ? "after it was destroyed" : "before it has an object");
    }
    return *object;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an object the value is just stored.
    if (object && !IsDestroyed()) {
        Synchronize();
    }
}

void Component::DestroyComponent() {
    if (dying) {
        return;
    }
    NotifyDestroyed();
    EndLife();
    object->Detach(*this);
}

void Component::Synchronize() {
    const auto isDue = [this] { return enabled && !dying && object->IsActive(); };
    if (isDue() && !std::exchange(created, true)) {
        Guarded([this] { OnCreate(); });
    }
    // Asked again because OnCreate may have disabled or destroyed the component.
    if (isDue() == running) {
        return;
    }
    // Flipped before the hooks run, so that a nested call from one of them sees the new state.
    running = !running;
    if (running) {
        runningSpell.Restart();
        Steps::Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        runningSpell.Cancel();
        someStopped = true;
        Guarded([this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(dying, true)) {
        return;
    }
    // With `dying` set this stops a running component, so OnDisable comes before OnDestroy.
    Synchronize();
    Guarded([this] { OnDestroy(); });
}

void Steps::Schedule(Component& component) {
    if (!component.started) {
        starting.emplace_back(component);
    }
    // Still set after a stop until EndFrame, so restarting within a frame adds no second entry.
    if (std::exchange(component.scheduled, true)) {
        return;
    }
    for (const Kind kind : {FixedUpdate, Update, LateUpdate}) {
        if (component.hasStep[kind]) {
            stepping[kind].push_back(&component);
        }
    }
}

void Steps::RunStarts() {
    while (!starting.empty()) {
        // Takes the list away first, since OnStart may enable components that append to it; the
        // outer loop then starts those.
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            // A component can be queued twice before its start, and `started` keeps OnStart to one
            // call.
            if (component && component->running && !std::exchange(component->started, true)) {
                Guarded([&] { component->OnStart(); });
            }
        }
    }
}

void Steps::Run(Kind kind) {
    static constexpr std::array Methods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    RunStarts();
    // Steps may enable more components, which join the list and have their turn after their start.
    for (std::size_t index = 0; index < stepping[kind].size(); ++index) {
        Component* component = stepping[kind][index];
        if (component->running && component->started) {
            Guarded([&] { (component->*Methods[kind])(); });
        }
    }
}

void Steps::FreeAtEndOfFrame(std::shared_ptr<Lifetime> destroyed) {
    destroyedThisFrame.push_back(std::move(destroyed));
}

void Steps::EndFrame() {
    // Freeing can end tasks, which can destroy more.
    while (std::exchange(someStopped, false) || !destroyedThisFrame.empty()) {
        for (std::vector<Component*>& components : stepping) {
            std::erase_if(components, [](Component* component) {
                // Clearing the flag on removal lets Schedule add the component again later.
                component->scheduled = component->running;
                return !component->running;
            });
        }
        // Destructors may add to the list, so a detached one is cleared and the loop checks again.
        std::exchange(destroyedThisFrame, {}).clear();
    }
}

}  // namespace Engine
