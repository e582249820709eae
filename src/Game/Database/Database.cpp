/*
 * Registers the JSON assets that hold content outside the tables, pairing each asset's path with
 * its file and parser. The table service is told to forget first, so tables are filled anew as
 * well.
 */
#include "Game/Database/Database.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Database/LevelPackSO.h"
#include "Game/Database/WorldData.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"

namespace Database {
namespace {

WorldData ParseWorlds(const Json& document) {
    WorldData data;
    for (const Json& world : ListAt(document, "worlds")) {
        // Both fields are required; `at` throws when one is missing.
        data.worlds.push_back({world.at("itemSrite").get<std::string>(), world.at("title")});
    }
    return data;
}

}  // namespace

void Register() {
    Service::DatabaseService::Forget();
    RegisterDataAsset(WorldDataHandler::Path, "config/world-data.json", ParseWorlds);
    RegisterDataAsset(Game::GameConfig::LevelMapPackDataHandler::Path, "config/level-map-pack.json",
                      LevelPackSO::Parse);
}

}  // namespace Database
