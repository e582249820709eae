#pragma once

#include "Driver/Board.h"
#include "Engine/Core/Random.h"

// A simulated player, who plays a board of bolts by taps under the game's own rules and physics.
namespace Drive {

using Moves = std::vector<Game::Level::MoveData>;

/// A bolt or a hole, by its pin, and what it is worth to the player.
struct Option {
    int pin;
    float worth;
};

/// The option worth most once each `worth` is blurred by up to `whim`.
template <class Choice>
Choice Choose(std::vector<Choice>& options, Engine::RandomStream& random, float whim) {
    for (Choice& option : options) {
        option.worth += random.Value() * whim;
    }
    return std::ranges::max(options, {}, &Choice::worth);
}

/// The bolts that can be tapped. One is worth more the nearer its going brings blocks to falling.
std::vector<Option> MovableBolts(const Game::Level::BoardMap& map);
/// The holes that take a bolt. One that pins no block is worth most, and a high one, which nothing falls on, more.
std::vector<Option> OpenHoles(const Game::Level::BoardMap& map);

/// Picks the next move among bolts and holes, of which there is at least one of each.
using Chooser = std::function<Game::Level::MoveData(std::vector<Option> bolts, std::vector<Option> holes)>;

/// Plays on from the board as it stands, each move once the board is at rest and `pauseSeconds` have passed, until the
/// round is over, no move is left or `mostMoves` have been made. Gives the moves when they won the round.
std::optional<Moves> PlayOn(Driver& game, const Game::Level::BoardMap& map, float pauseSeconds, int mostMoves,
                            const Chooser& choose);

/// What `play` gives, played in a copy of the game, which leaves this one as it is. No moves when it gives none.
Moves MovesInCopy(const std::function<std::optional<Moves>()>& play);

/// Plays on to win from the board as it stands, as a player who thinks before each move: it tries out ways in copies of
/// the game, and then plays the first that wins, at the same pace. False when none turned up.
bool PlayOnToWin(Driver& game, const Game::Level::BoardMap& map, float pauseSeconds);

}  // namespace Drive
