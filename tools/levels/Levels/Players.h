#pragma once

#include "Driver/Player.h"
#include "Engine/Core/Random.h"
#include "Levels/Workbench.h"

#include <array>
#include <functional>
#include <span>

// Simulated players, who play by taps under the game's own rules and physics.
namespace Levels {

/// Before each move, at the two paces at which every solution must win.
inline constexpr float QuickPauseSeconds = 0;
inline constexpr float SlowPauseSeconds = 0.85f;
inline constexpr std::array PausesSeconds{QuickPauseSeconds, SlowPauseSeconds};

/// How long a careless player takes for a move, or a tap in Tray Sort: the time limit over this is how many it makes.
inline constexpr int CarelessSecondsPerMove = 3;

/// Seconds rounded up to the time limits' step.
int RoundedTimeLimit(int seconds);

// What every simulated player does alike. An attempt plays one game from the start of the round, in a copy of the game,
// blurring each choice by up to `whim`, and gives its moves, or none when it did not win within `mostMoves`.
template <class Moves>
using Attempt = std::function<Moves(int seed, float whim, int mostMoves)>;

using Drive::Choose;

/// The shortest moves that turn up in `tries` attempts, each with the next of `whims`, that `winsAtEveryPace` confirms.
/// None when no attempt wins. The first attempt may take `mostMoves`, each later one fewer than the best so far.
template <class Moves>
Moves ShortestWin(int tries, std::span<const float> whims, int mostMoves, const Attempt<Moves>& attempt,
                  const std::function<bool(const Moves&)>& winsAtEveryPace) {
    Moves best;
    for (int seed = 0; seed < tries; ++seed) {
        const int most = best.empty() ? mostMoves : static_cast<int>(std::ssize(best)) - 1;
        if (const Moves moves = attempt(seed, whims[seed % whims.size()], most);
            !moves.empty() && winsAtEveryPace(moves)) {
            best = moves;
        }
    }
    return best;
}

/// The share of `rounds` attempts that a player who chooses at random wins within `mostMoves`.
template <class Moves>
float CarelessShare(int rounds, int mostMoves, const Attempt<Moves>& attempt) {
    constexpr float AllWhim = 1e4f;
    int wins = 0;
    for (int seed = 0; seed < rounds; ++seed) {
        wins += !attempt(seed, AllWhim, mostMoves).empty();
    }
    return static_cast<float>(wins) / static_cast<float>(rounds);
}

/// Whether `play`, each time in a copy of the game, wins at the quick and at the slow pace.
bool WinsAtEveryPace(const std::function<bool(float pauseSeconds)>& play);

/// Whether `moves` alone, each time in a copy of the game, win the bench's board at the quick and at the slow pace,
/// with no other move after them.
bool WinAtEveryPace(Workbench& bench, const std::vector<Game::Level::MoveData>& moves);

/// The shortest solution that turns up in that many tries and that wins at a quick and at a slow pace, as a board's
/// file spells it. None when no try wins.
std::optional<std::string> FindSolution(Workbench& bench, int tries);

/// Seconds for a round with that many moves, at a person's pace and with room to think.
int TimeLimitFor(int moves);

/// The share of that many rounds that a careless player wins inside the time limit. That player moves any bolt that
/// holds or props a block, to any hole that takes it.
float CarelessWinRate(Workbench& bench, int rounds, int timeLimit);

}  // namespace Levels
