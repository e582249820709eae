#include "Driver/Adventure.h"

#include "Driver/Board.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"

#include <nlohmann/json.hpp>

namespace Drive::Adventure {

using Game::Adventure::AdventureLevelMap;

Json Describe() {
    const Ref<AdventureLevelMap> map = AdventureLevelMap::Current();
    Json board{{"stage", map->currentZone}, {"keys", map->totalKey}, {"keysFound", map->totalCollectedKey}};
    if (!map->OpenZones().empty()) {
        board.update(DescribePieces(*map->OpenZones().front()));
    }
    return board;
}

void FindKey(Driver& game, float pauseSeconds) {
    const Ref<Game::Level::LevelZone> zone = AdventureLevelMap::Current()->OpenZones().front();
    const Ref<ZoneKey> key = zone->Root().GetInChildren<ZoneKey>();
    game.Until([&] { return CameraController::Instance->GetPosition() == zone->Focus(); },
               "the camera to reach the open zone");
    for (const Game::Level::MoveData move : std::vector(zone->solution)) {
        if (!Settle(game, *zone) || key->IsCollected() || !key->IsBlocked()) {
            break;
        }
        game.Wait(pauseSeconds);
        MoveBolt(game, *zone, move);
    }
    game.Until([&] { return !key || !key->IsRunning(); }, "the key of " + zone->Root().name);
}

void Solve(Driver& game, float pauseSeconds) {
    const Ref<AdventureLevelMap> map = AdventureLevelMap::Current();
    while (!RunningLevel().isFinished) {
        const int stage = map->currentZone;
        FindKey(game, pauseSeconds);
        game.Until([&] { return map->currentZone > stage || (!CloseHelp(game) && RunningLevel().isFinished); },
                   "the next stage");
    }
}

}  // namespace Drive::Adventure
