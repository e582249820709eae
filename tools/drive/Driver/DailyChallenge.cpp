/*
 * Describes and solves a board on which a bolt is home when its ID equals that of its hole. Solve
 * repeats one step: settle the board, close any help, then tap a bolt and an empty hole.
 */
#include "Driver/DailyChallenge.h"

#include <nlohmann/json.hpp>

#include "Driver/Board.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"

namespace Drive::DailyChallenge {

Json Describe() {
    const Game::Level::BoardMap& map = CurrentBoard();
    Json pieces = DescribePieces(map);
    // Matches pieces by index, so DescribePieces has to list them in the map's order.
    for (std::size_t index = 0; index < map.holes.size(); ++index) {
        pieces["holes"][index]["color"] = map.holes[index]->ID;
    }
    for (std::size_t index = 0; index < map.bolts.size(); ++index) {
        pieces["bolts"][index]["color"] = map.bolts[index]->ID;
    }
    return pieces;
}

void Solve(Driver& game, float pauseSeconds) {
    const Game::Level::BoardMap& map = CurrentBoard();
    // At least every second move takes a bolt home.
    for (std::size_t move = 0; move < 2 * map.holes.size() && Settle(game, map); ++move) {
        while (CloseHelp(game)) {
        }
        game.Wait(pauseSeconds);
        const Hole& free =
            **std::ranges::find_if(map.holes, [](const Ref<Hole>& hole) { return !hole->ConnectedBolt(); });
        // Pairs compare by their first member, so a misplaced bolt beats one at home, and among
        // the misplaced the one whose colour fits the free hole wins.
        const Ref<Bolt> bolt = std::ranges::max(map.bolts, {}, [&](const Ref<Bolt>& each) {
            return std::pair(each->ID != each->connectedHole->ID, each->ID == free.ID);
        });
        game.Tap(Driver::ToPixels(bolt->Root().Position()));
        game.Tap(Driver::ToPixels(free.GetPosition()));
    }
}

}  // namespace Drive::DailyChallenge
