/*
 * Lets simulated players loose on copies of the bench's game and turns their results into
 * solutions, time limits and win rates. One seeded attempt serves both purposes: with a little
 * whim it looks for a short win, with a huge one it plays at random. A win counts as a solution
 * only after its moves alone have won again at both paces.
 */
#include "Levels/Players.h"

#include "Driver/Isolated.h"
#include "Engine/Core/Random.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Platform/Text.h"

#include <fmt/ranges.h>

namespace Levels {
namespace {
using Game::Level::MoveData;
using Moves = std::vector<MoveData>;

constexpr int ThoughtfulSecondsPerMove = 5;
constexpr int LookingSeconds = 30;
constexpr int TimeLimitStepSeconds = 15;
constexpr int MostMovesPerBolt = 3;

/// Plays on, blurring each worth by up to `whim`, in a copy of the game. No moves means no win.
Moves Try(Workbench& bench, int seed, float whim, int mostMoves) {
    return Drive::MovesInCopy([&] {
        Engine::RandomStream random(seed);
        // Takes the options by value, because `Choose` blurs their worths in place.
        const auto choose = [&](std::vector<Drive::Option> options) { return Choose(options, random, whim).pin; };
        return Drive::PlayOn(bench.game, Drive::CurrentBoard(), 0, mostMoves,
                             [&](std::vector<Drive::Option> bolts, std::vector<Drive::Option> holes) {
                                 return MoveData{choose(std::move(bolts)), choose(std::move(holes))};
                             });
    });
}

Attempt<Moves> AttemptOn(Workbench& bench) {
    return [&bench](int seed, float whim, int mostMoves) { return Try(bench, seed, whim, mostMoves); };
}

}  // namespace

// With a step of 15, 60 stays 60 and 61 becomes 75.
int RoundedTimeLimit(int seconds) {
    return (seconds + TimeLimitStepSeconds - 1) / TimeLimitStepSeconds * TimeLimitStepSeconds;
}

bool WinsAtEveryPace(const std::function<bool(float pauseSeconds)>& play) {
    // Each pace starts from the same state in its own copy, which hands back text rather than a
    // bool. The first pace that loses ends the test.
    return std::ranges::all_of(
        PausesSeconds, [&](float pause) { return Drive::Isolated([&] { return play(pause) ? "won" : ""; }) == "won"; });
}

bool WinAtEveryPace(Workbench& bench, const std::vector<Game::Level::MoveData>& moves) {
    return WinsAtEveryPace([&](float pause) {
        Game::Level::BoardMap& map = Drive::CurrentBoard();
        map.solution = moves;
        Drive::PlayStoredSolution(bench.game, map, pause);
        // What the last move set going must come to rest before the win is judged.
        Drive::Settle(bench.game, map);
        return Workbench::IsWon();
    });
}

std::optional<std::string> FindSolution(Workbench& bench, int tries) {
    constexpr std::array Whims{0.1f, 0.4f, 1.0f, 2.0f};
    // The whims take turns by seed. With 10 pins the first try may take 30 moves; after a win in
    // 12, later ones get 11.
    const Moves best =
        ShortestWin<Moves>(tries, Whims, MostMovesPerBolt * static_cast<int>(std::ssize(bench.board->pins)),
                           AttemptOn(bench), [&](const Moves& moves) { return WinAtEveryPace(bench, moves); });
    std::vector<std::string> words;
    for (const auto [from, to] : best) {
        words.push_back(bench.board->pins[from].name + ">" + bench.board->pins[to].name);
    }
    return best.empty() ? std::nullopt : std::optional(fmt::to_string(fmt::join(words, " ")));
}

int TimeLimitFor(int moves) {
    return RoundedTimeLimit(moves * ThoughtfulSecondsPerMove + LookingSeconds);
}

float CarelessWinRate(Workbench& bench, int rounds, int timeLimit) {
    // Time becomes a number of moves: 120 s allow 40.
    return CarelessShare(rounds, timeLimit / CarelessSecondsPerMove, AttemptOn(bench));
}

}  // namespace Levels
