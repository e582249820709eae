/*
 * Loads templates by address and lends out copies of them, with one collection for each address. A
 * collection keeps a free list and an in-use list; a copy's own enable and disable events move it
 * between them, so a borrower returns a copy by switching it off. A move adds to one list only
 * what it removed from the other, which keeps a copy from being listed twice.
 */
#include "Game/Frameworks/Pool/GameObjectSpawner.h"

#include "Game/Frameworks/Pool/Effect.h"

namespace Game::Pool {

void PoolObject::OnEnable() {
    isAvailable = false;
    onReEnabled(*this);
}

void PoolObject::OnDisable() {
    // One that only went dark with its parent still belongs to whoever put it there.
    if (Root().IsActiveSelf()) {
        return;
    }
    isAvailable = true;
    onReleased(*this);
}

PoolObject& ObjectCollection::Get(Object& parent) {
    // A copy destroyed from outside leaves an empty reference, which must go before `front` is
    // dereferenced.
    pool.remove(nullptr);
    if (pool.empty()) {
        CreateNew(parent);
    }
    PoolObject& copy = *pool.front();
    // Moves the copy to the in-use list while it may still be inactive, so that a second `Get`
    // before it is switched on can't hand it out again. Its later `OnEnable` finds it gone from
    // the free list and moves nothing.
    Enable(copy);
    copy.isAvailable = false;
    if (copy.Root().Parent() != &parent) {
        copy.Root().SetParent(parent);
    }
    return copy;
}

void ObjectCollection::CreateNew(Object& parent) {
    Object& object = prefab->Instantiate(parent);
    object.name = fmt::format("{}_{}", prefab->name, pool.size() + inUsePool.size());
    PoolObject& copy = object.Add<PoolObject>();
    copy.onReleased.Add(this, &ObjectCollection::Remove);
    copy.onReEnabled.Add(this, &ObjectCollection::Enable);
    pool.emplace_back(copy);
}

void ObjectCollection::Remove(PoolObject& released) {
    if (inUsePool.remove(&released) > 0) {
        pool.emplace_back(released);
    }
}

void ObjectCollection::Enable(PoolObject& enabled) {
    if (pool.remove(&enabled) > 0) {
        inUsePool.emplace_back(enabled);
    }
}

void ObjectCollection::ClearAll(bool useEffect) {
    // Walks a copy of the list, because `Remove` erases from the original.
    for (const Ref<PoolObject>& copy : std::list(inUsePool)) {
        if (!copy) {
            continue;
        }
        if (useEffect) {
            Effect::Play(DisableEffect, copy->Root().Position());
        }
        copy->isAvailable = true;
        // Done by hand before switching off: a copy that was never activated sends no disable
        // event, and for the others the event then finds nothing to move.
        Remove(*copy);
        copy->Root().SetActive(false);
    }
    inUsePool.remove(nullptr);
}

void ObjectCollection::DestroyAll() {
    ClearAll(false);
    for (const Ref<PoolObject>& copy : std::exchange(pool, {})) {
        if (copy) {
            copy->Root().Destroy();
        }
    }
}

Task<Ref<PoolObject>> GameObjectSpawner::GetAsync(std::string address, EPool poolType) {
    const Asset<Engine::Prefab> prefab = co_await Assets::LoadAsync<Engine::Prefab>(address, WhileAlive());
    // Checked after the wait, since another request for the same address may have made the
    // collection meanwhile.
    if (!ContainsKey(address)) {
        pools[poolType].try_emplace(address, prefab);
    }
    co_return Get(address)->Get(Root());
}

void GameObjectSpawner::Get(std::string address, std::function<void(PoolObject&)> onLoaded, EPool poolType) {
    Deliver(GetAsync(std::move(address), poolType), std::move(onLoaded)).Forget();
}

Task<> GameObjectSpawner::Deliver(Task<Ref<PoolObject>> request, std::function<void(PoolObject&)> onLoaded) {
    const Ref<PoolObject> copy = co_await request;
    Invoke(onLoaded, *copy);
}

ObjectCollection* GameObjectSpawner::Get(const std::string& address) {
    for (auto& [kind, collections] : pools) {
        if (const auto found = collections.find(address); found != collections.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void GameObjectSpawner::ClearAll() {
    for (const auto& [kind, collections] : pools) {
        ClearPool(kind);
    }
}

void GameObjectSpawner::ClearPool(EPool poolType, bool useEffect) {
    for (auto& [address, collection] : pools[poolType]) {
        collection.ClearAll(useEffect);
    }
}

void GameObjectSpawner::Destroy(bool everything) {
    for (auto& [kind, collections] : pools) {
        if (kind == EPool::Pernament && !everything) {
            continue;
        }
        // Emptied before the copies are destroyed, so a lookup made during that no longer finds
        // these collections.
        for (auto& [address, collection] : std::exchange(collections, {})) {
            collection.DestroyAll();
        }
    }
}

}  // namespace Game::Pool
