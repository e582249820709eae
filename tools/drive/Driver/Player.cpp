/*
 * Plays bolt boards by search: random attempts run in forked copies of the process, and the first
 * that wins is replayed in the real game. MovableBolts and OpenHoles list the legal choices with a
 * worth, PlayOn makes moves picked by a chooser until the board is won or stuck, and PlayOnToWin
 * supplies first a random chooser and then one that repeats the moves found.
 */
#include "Driver/Player.h"

#include "Driver/Isolated.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Flow/GameController.h"

namespace Drive {
namespace {
using Game::Level::MoveData;

constexpr float KeyFlightSeconds = 3;
/// A block this near a bolt's centre lies on it.
constexpr float PropDistance = Game::Tormelk::Config::ShankRadius + 0.04f;

bool IsWon() {
    return RunningLevel().isFinished && !RunningLevel().isLost;
}

}  // namespace

std::vector<Option> MovableBolts(const Game::Level::BoardMap& map) {
    std::map<const Block*, int> boltsOf;
    for (const Ref<Bolt>& bolt : map.bolts) {
        for (const Ref<Block>& block : bolt->connectedBlocks) {
            ++boltsOf[block.Get()];
        }
    }
    std::vector<Option> options;
    for (const Ref<Bolt>& bolt : map.bolts) {
        if (!bolt->connectedHole || !bolt->canSelect || !CanTap(*bolt)) {
            continue;
        }
        float worth = 0;
        for (Block* block : Block::AllAt(bolt->Root().Position(), PropDistance)) {
            const int holders = boltsOf[block];
            const bool holds = std::ranges::count(bolt->connectedBlocks, Ref(block)) > 0;
            // Favours bolts whose removal frees a block: the sole holder scores 1, one of two
            // 0.25. A block lying here unheld adds 0.9, one held by a single other bolt 0.08. A
            // bolt that holds one of two and lies under such a block gets 0.33, and one with no
            // worth is not offered.
            worth += holds          ? 1.0f / static_cast<float>(holders * holders)
                     : holders == 0 ? 0.9f
                     : holders == 1 ? 0.08f
                                    : 0;
        }
        if (worth > 0) {
            options.push_back({bolt->connectedHole->ID, worth});
        }
    }
    return options;
}

std::vector<Option> OpenHoles(const Game::Level::BoardMap& map) {
    std::vector<Option> options;
    for (const Ref<Hole>& hole : map.holes) {
        const Vec2 position = hole->GetPosition();
        if (!static_cast<const HoleSpot&>(*hole).data.isLocked && CanTap(*hole) &&
            Game::Tormelk::ObjectSelectionHandler::IsSpotValid(position)) {
            // Height counts a little in favour and each block over the hole heavily against: at y
            // 2 an uncovered hole is worth 0.3, and one under a single block -1.7.
            options.push_back(
                {hole->ID, 0.15f * position.y - 2.0f * static_cast<float>(Block::AllAt(position).size())});
        }
    }
    return options;
}

std::optional<Moves> PlayOn(Driver& game, const Game::Level::BoardMap& map, float pauseSeconds, int mostMoves,
                            const Chooser& choose) {
    const CancellationToken mapLife = map.WhileAlive();
    Moves moves;
    // The token outlives the map and is tested first, so Settle is not reached with a map that is
    // gone.
    while (!mapLife.IsCancelled() && Settle(game, map) && std::ssize(moves) < mostMoves) {
        if (MovableBolts(map).empty()) {
            // A key may be on its way to a lock.
            game.Wait(KeyFlightSeconds);
        }
        game.Wait(pauseSeconds);
        // Asks again, since the waits above may have changed what can be moved.
        std::vector<Option> bolts = MovableBolts(map);
        std::vector<Option> holes = OpenHoles(map);
        if (bolts.empty() || holes.empty()) {
            break;
        }
        MoveBolt(game, map, moves.emplace_back(choose(std::move(bolts), std::move(holes))));
    }
    return IsWon() ? std::optional(moves) : std::nullopt;
}

Moves MovesInCopy(const std::function<std::optional<Moves>()>& play) {
    const std::string bytes = Isolated([&] {
        // No win is sent as an empty list. The moves cross as raw bytes, which works because both
        // processes are the same program with the same layout of MoveData.
        const Moves moves = play().value_or(Moves{});
        return std::string(reinterpret_cast<const char*>(moves.data()), moves.size() * sizeof(MoveData));
    });
    Moves moves(bytes.size() / sizeof(MoveData));
    std::ranges::copy(bytes, reinterpret_cast<char*>(moves.data()));
    return moves;
}

bool PlayOnToWin(Driver& game, const Game::Level::BoardMap& map, float pauseSeconds) {
    constexpr int Tries = 40;
    constexpr int MostMovesPerHole = 3;
    constexpr std::array Whims{0.1f, 0.4f, 1.0f, 2.0f};
    // Ten holes allow 30 moves, which ends attempts that only shuffle bolts around.
    const int mostMoves = MostMovesPerHole * static_cast<int>(std::ssize(map.holes));
    for (int seed = 0; seed < Tries; ++seed) {
        const Moves found = MovesInCopy([&] {
            Engine::RandomStream random(seed);
            // The whims take turns with the seeds: seed 5 gets 5 % 4 = 1, so 0.4.
            const float whim = Whims[seed % Whims.size()];
            return PlayOn(game, map, pauseSeconds, mostMoves,
                          [&](std::vector<Option> bolts, std::vector<Option> holes) {
                              return MoveData{Choose(bolts, random, whim).pin, Choose(holes, random, whim).pin};
                          });
        });
        if (!found.empty()) {
            auto next = found.begin();
            // The attempts ran in copies, so this game still stands where they began. It uses the
            // same pause, and the limit equals the number of moves found, so `next` is not read
            // past the end.
            return PlayOn(game, map, pauseSeconds, static_cast<int>(found.size()),
                          [&](const std::vector<Option>&, const std::vector<Option>&) { return *next++; })
                .has_value();
        }
    }
    return false;
}

}  // namespace Drive
