/*
 * Parses packs of levels from JSON and serves the result as an asset that is loaded once. Each
 * level's rooms are stored under the id of the pack that lists it. The lookups search the lists in
 * order and return pointers into them, which adding to those lists could invalidate.
 */
#include "Game/Database/LevelPackSO.h"

#include "Game/Frameworks/GameConfig/DataAsset.h"

namespace {

LevelEntity ParseLevel(const Json& object, const std::string& packId) {
    LevelEntity level;
    level.LevelID = object.at("LevelID");
    level.PassRate = object.value("PassRate", 0.0f);
    level.Rewards = object.value("Rewards", "");
    for (const Json& room : ListAt(object, "rooms")) {
        // Because the rooms are filed under the pack's id, `GetMap` must be given that id; its
        // default finds rooms only in a pack that is itself called "Base". A level without rooms
        // gets no entry.
        level.Maps[packId].rooms.push_back(
            {room.at("map"), room.value("difficulty", 0), room.value("description", ""), room.value("timeLimit", 0)});
    }
    return level;
}

}  // namespace

const LevelEntity* LevelPackSO::LevelPack::GetLevel(int level) const {
    const auto found = std::ranges::find(levelEntities, level, &LevelEntity::LevelID);
    return found == levelEntities.end() ? nullptr : &*found;
}

LevelPackSO LevelPackSO::Parse(const Json& document) {
    LevelPackSO asset{
        document.at("fromLevel"), document.at("toLevel"), document.at("packTypes"), document.at("packNames"), {}};
    for (const Json& object : ListAt(document, "packs")) {
        LevelPack pack{object.at("packId"), {}};
        if (asset.GetPack(pack.packId)) {
            Fail("the pack '{}' is listed twice", pack.packId);
        }
        for (const Json& level : ListAt(object, "levelEntities")) {
            pack.levelEntities.push_back(ParseLevel(level, pack.packId));
        }
        asset.packs.push_back(std::move(pack));
    }
    return asset;
}

const LevelPackSO::LevelPack* LevelPackSO::GetPack(const std::string& id) const {
    const auto found = std::ranges::find(packs, id, &LevelPack::packId);
    // An empty id gives null even if a pack carries it.
    return id.empty() || found == packs.end() ? nullptr : &*found;
}

const LevelPackSO& Game::GameConfig::LevelMapPackDataHandler::GetConfig() {
    // Loaded on the first call and kept for the process, so later calls return the same object.
    static const Asset<LevelPackSO> levelPack = Assets::Load<LevelPackSO>(Path);
    return *levelPack;
}
