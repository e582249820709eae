/*
 * Waits a frame, loads the level asset by its id or the fallback id, and queues the map built from
 * it before returning it.
 */
#include "Game/GameModes/Tormelks/TormelkLevelSpawner.h"

#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"

namespace Game {

Task<Ref<Level::LevelMap>> TormelkLevelSpawner::SetUp(std::string id, std::string fallBackID, Vec2 position) {
    co_await NextFrame(WhileAlive());
    const auto asset = LoadLevel<Level::LevelMapSO>(id, fallBackID);
    const Ref<Level::LevelMap> map = co_await asset->Instantiate(position);
    Enqueue(map);
    co_return map;
}

}  // namespace Game
