/*
 * Loads the world list when first asked and shares it afterwards.
 */
#include "Game/Database/WorldData.h"

Task<Asset<WorldData>> WorldDataHandler::GetConfig() {
    if (!config) {
        config = co_await Assets::LoadAsync<WorldData>(Path);
    }
    co_return config;
}
