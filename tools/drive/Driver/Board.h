#pragma once

#include "Driver/Driver.h"
#include "Game/Puzzle/Board/LevelData.h"

namespace Game {
class GameController;
}
namespace Game::Level {
class BoardMap;
}

// What the driver knows about the puzzle.
namespace Drive {

/// The running level's controller. Fails outside a level.
Game::GameController& RunningLevel();
/// The mode, level and round, and the mode's pieces with their places in pixels.
Json DescribeBoard();
/// Waits for a round, and plays it by taps until it is won, closing help screens. It pauses before each move. When a
/// board's stored solution does not end the round, it plays on from the board as it stands, as a player would.
/// Fails when the round is not won.
void Solve(Driver& game, float pauseSeconds = 0);

// For the modes' own solvers.

/// Closes a screen that stands in front of the board. False when none does.
bool CloseHelp(Driver& game);
/// The round's board. Fails unless it is one of bolts and blocks.
Game::Level::BoardMap& CurrentBoard();
/// Runs frames until no block of `map` moves, closing help screens on the way. False once the round is over.
bool Settle(Driver& game, const Game::Level::BoardMap& map);
/// Whether a finger on it would reach that piece.
bool CanTap(const Component& piece);
/// Taps the bolt in one pin's hole, and then another pin's hole.
void MoveBolt(Driver& game, const Game::Level::BoardMap& map, Game::Level::MoveData move);
/// Plays the map's stored solution, each move once the board is at rest. It stops at a move that the board no longer
/// allows.
void PlayStoredSolution(Driver& game, const Game::Level::BoardMap& map, float pauseSeconds);
/// "bolts", "holes" and "blocks".
Json DescribePieces(const Game::Level::BoardMap& map);
/// "x" and "y".
Json PlaceOf(const Component& piece);

}  // namespace Drive
