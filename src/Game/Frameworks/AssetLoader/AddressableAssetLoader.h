#pragma once

#include "Game/Prelude.h"

#include <any>
#include <map>

namespace Game::AssetLoader {

/// Loads each address once for its owner, and holds what it loaded until `ReleaseAll`.
class AddressableAssetLoader {
public:
    /// A failed load is logged and gives none. Requests for one address share one load; asking for it as another
    /// type fails.
    template <class T>
    Task<Asset<T>> LoadAsync(const std::string& address) {
        if (!operations.contains(address)) {
            operations[address] = LoadOrNone<T>(address);
        }
        return std::any_cast<Task<Asset<T>>>(operations[address]);
    }

    void ReleaseAll() { operations.clear(); }

private:
    template <class T>
    static Task<Asset<T>> LoadOrNone(std::string address) {
        try {
            co_return co_await Assets::LoadAsync<T>(address);
        } catch (const std::exception& failure) {
            Log::Info("{}", failure.what());
        }
        co_return nullptr;
    }

    std::map<std::string, std::any> operations;  ///< The task of each load.
};

}  // namespace Game::AssetLoader
