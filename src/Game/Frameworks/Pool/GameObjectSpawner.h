#pragma once

#include "Game/Prelude.h"

#include <list>
#include <map>

namespace Game::Pool {

enum class EPool { Pernament, Temporary, Projectile };

/// Marks a pooled object, which goes back to its pool when it is switched off.
class PoolObject final : public Component {
public:
    Event<PoolObject&> onReleased;
    Event<PoolObject&> onReEnabled;

    bool IsAvailable() const { return isAvailable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ObjectCollection;

    bool isAvailable = true;
};

/// The copies of one template.
class ObjectCollection final : public Engine::Lifetime {
public:
    /// Shown where an object is cleared with effect.
    static constexpr auto DisableEffect = "DisableEffect";

    explicit ObjectCollection(Asset<Engine::Prefab> loaded) : prefab(std::move(loaded)) {}

    /// The free copy that has waited longest, or a new one, as a child of `parent`.
    PoolObject& Get(Object& parent);
    /// Takes back every copy that is handed out.
    void ClearAll(bool useEffect);
    void DestroyAll();

private:
    void CreateNew(Object& parent);
    void Remove(PoolObject& released);
    void Enable(PoolObject& enabled);

    Asset<Engine::Prefab> prefab;
    std::list<Ref<PoolObject>> pool;
    std::list<Ref<PoolObject>> inUsePool;
};

/// The scene's pools, one for each address.
class GameObjectSpawner final : public Component {
public:
    static inline Ref<GameObjectSpawner> Instance;

    /// A copy of the template, a frame later: inactive, or as its template made it. The caller places and activates
    /// it. The kind counts only the first time that an address is asked for.
    Task<Ref<PoolObject>> GetAsync(std::string address, EPool poolType = EPool::Temporary);
    void Get(std::string address, std::function<void(PoolObject&)> onLoaded, EPool poolType = EPool::Temporary);
    ObjectCollection* Get(const std::string& address);
    bool ContainsKey(const std::string& address) { return Get(address) != nullptr; }

    void ClearAll();
    void ClearPool(EPool poolType, bool useEffect = false);
    /// Destroys the pools and all their copies; the permanent ones only with `everything`.
    void Destroy(bool everything);

    void OnCreate() override { Instance = this; }

private:
    Task<> Deliver(Task<Ref<PoolObject>> request, std::function<void(PoolObject&)> onLoaded);

    std::map<EPool, std::map<std::string, ObjectCollection>> pools;
};

/// The component `T` of a copy from the temporary pool.
template <std::derived_from<Component> T>
Task<Ref<T>> Take(std::string address) {
    const Ref<PoolObject> copy = co_await GameObjectSpawner::Instance->GetAsync(std::move(address));
    co_return copy->Root().template Require<T>();
}

}  // namespace Game::Pool
