/*
 * Hands out list rows from a stack of hidden ones and builds a new row only when that stack is
 * empty. A row's `PoolComponent` calls `Release` when the row is hidden, which moves it from
 * `busyPool` back to `pool`.
 */
#include "Game/Frameworks/Pool/PoolHandler.h"

namespace Game::Pooling {

PoolComponent::PoolComponent(PoolHandler& owner) : handler(owner) {}

void PoolComponent::OnDisable() {
    // A row that only went dark with its screen is still in the list when the screen comes back.
    if (handler && !Root().IsActiveSelf()) {
        handler->Release(*this);
    }
}

PoolComponent& PoolHandler::Get(int prefabIndex) {
    std::erase(pool, nullptr);
    if (pool.empty()) {
        // Checked only when a row must be built; with two templates, 0 and 1 pass and 2 fails.
        if (prefabIndex < 0 || prefabIndex >= std::ssize(prefab)) {
            Fail("'{}' has no row template {}", Root().name, prefabIndex);
        }
        Object& row = prefab[prefabIndex].Instantiate(Root());
        row.name += std::to_string(index++);
        pool.emplace_back(row.Add<PoolComponent>(*this));
    }
    PoolComponent& row = *busyPool.emplace_back(pool.back());
    pool.pop_back();
    row.Root().MoveToFront();
    return row;
}

void PoolHandler::Release(PoolComponent& row) {
    if (std::erase(busyPool, &row) > 0) {
        pool.emplace_back(row);
    }
}

void PoolHandler::Clear() {
    if (overwritePool) {
        return;
    }
    index = 0;
    for (auto* rows : {&busyPool, &pool}) {
        // The list is emptied first, so a `Release` set off by destroying a row finds nothing to
        // move back.
        for (const Ref<PoolComponent>& row : std::exchange(*rows, {})) {
            if (row) {
                row->Root().Destroy();
            }
        }
    }
}

}  // namespace Game::Pooling
