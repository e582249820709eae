#pragma once

#include "Game/Prelude.h"

namespace Game::Pooling {

class PoolHandler;

/// On every row of a `PoolHandler`: gives the row back when it is hidden.
class PoolComponent final : public Component {
public:
    explicit PoolComponent(PoolHandler& owner);

    void OnDisable() override;

private:
    Ref<PoolHandler> handler;
};

/// Makes the rows of a list as children of its own object, and reuses those that were hidden.
class PoolHandler final : public Component {
public:
    /// Each template fills a row's own object, and gives it its size.
    std::vector<Engine::Prefab> prefab;
    bool overwritePool = false;  ///< Keeps all rows through `Clear`.

    /// Adds the template of a row that is a `T`, built by its `Layout(args...)`.
    template <std::derived_from<Component> T, class... Args>
    PoolHandler& AddTemplate(Args... args) {
        prefab.push_back({Engine::ShortName(typeid(T)), [args...](Object& root) { root.Add<T>().Layout(args...); }});
        return *this;
    }

    /// The next row of the list: the one hidden last, still hidden and whatever its template, or else a new one.
    PoolComponent& Get(int prefabIndex = 0);
    template <std::derived_from<Component> T>
    T& Get(int prefabIndex = 0) {
        return Get(prefabIndex).Root().template Require<T>();
    }
    void Release(PoolComponent& row);
    /// Destroys all rows.
    void Clear();

private:
    std::vector<Ref<PoolComponent>> pool;
    std::vector<Ref<PoolComponent>> busyPool;
    int index = 0;  ///< The running number in the rows' names.
};

}  // namespace Game::Pooling
