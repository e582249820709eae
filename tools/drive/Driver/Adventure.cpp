#include "Driver/Adventure.h"

#include "Driver/Board.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"

#include <nlohmann/json.hpp>

namespace Drive::Adventure {

using Game::Adventure::AdventureLevelMap;

namespace {

/// A key looks once a second whether anything still covers it.
constexpr int KeyLooks = 12;
constexpr float KeyLookSeconds = 0.1f;
constexpr int FramesPerLook = 3;
constexpr int LongestSettlingLooks = 160;

/// Runs frames until no block of the zone moves, or until its key has been taken: the screens that the key opens are
/// the player's to answer. False once the round is over.
bool Settle(Driver& game, const Game::Level::LevelZone& zone, const Ref<ZoneKey>& key) {
    const CancellationToken zoneLife = zone.WhileAlive();
    const auto isOver = [&] { return zoneLife.IsCancelled() || RunningLevel().isFinished; };
    const auto isAtRest = [](const Ref<Block>& block) { return !block->rb->IsKinematic() && block->rb->IsResting(); };
    for (int look = 0; look < LongestSettlingLooks && !isOver() && key && !key->IsCollected() &&
                       !std::ranges::all_of(zone.blocks, isAtRest);
         ++look) {
        game.Frames(FramesPerLook);
    }
    return !isOver();
}

/// Gives a bare key the time to see that it is bare, as a piece that swings over it may cover it again.
bool IsFound(Driver& game, const Ref<ZoneKey>& key) {
    for (int look = 0; look < KeyLooks && key && !key->IsCollected() && !key->IsBlocked(); ++look) {
        game.Wait(KeyLookSeconds);
    }
    return !key || key->IsCollected();
}

}  // namespace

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
        if (!Settle(game, *zone, key) || IsFound(game, key)) {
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
