#include "Levels/Players.h"

#include "Engine/Core/Random.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Levels/Isolated.h"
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
constexpr float KeyFlightSeconds = 3;
/// A block this near a bolt's centre lies on it.
constexpr float PropDistance = Game::Tormelk::Config::ShankRadius + 0.04f;

struct Option {
    int pin;
    float worth;
};

/// The bolts that can be tapped. One is worth more the nearer its going brings blocks to falling.
std::vector<Option> MovableBolts(const Game::Level::BoardMap& map) {
    std::map<const Block*, int> boltsOf;
    for (const Ref<Bolt>& bolt : map.bolts) {
        for (const Ref<Block>& block : bolt->connectedBlocks) {
            ++boltsOf[block.Get()];
        }
    }
    std::vector<Option> options;
    for (const Ref<Bolt>& bolt : map.bolts) {
        if (!bolt->connectedHole || !bolt->canSelect || !Workbench::CanTap(*bolt)) {
            continue;
        }
        float worth = 0;
        for (Block* block : Block::AllAt(bolt->Root().Position(), PropDistance)) {
            const int holders = boltsOf[block];
            const bool holds = std::ranges::count(bolt->connectedBlocks, Ref(block)) > 0;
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

/// The holes that take a bolt. One that pins no block is worth most, and a high one, which nothing falls on, more.
std::vector<Option> OpenHoles(const Game::Level::BoardMap& map) {
    std::vector<Option> options;
    for (const Ref<Hole>& hole : map.holes) {
        const Vec2 position = hole->GetPosition();
        if (!static_cast<const HoleSpot&>(*hole).data.isLocked && Workbench::CanTap(*hole) &&
            Game::Tormelk::ObjectSelectionHandler::IsSpotValid(position)) {
            options.push_back(
                {hole->ID, 0.15f * position.y - 2.0f * static_cast<float>(Block::AllAt(position).size())});
        }
    }
    return options;
}

/// Plays on, blurring each worth by up to `whim`. Gives the moves when they win.
std::optional<Moves> Play(Workbench& bench, Engine::RandomStream random, float whim, int mostMoves) {
    const auto choose = [&](std::vector<Option> options) { return Choose(options, random, whim).pin; };
    const Game::Level::BoardMap& map = Drive::CurrentBoard();
    Moves moves;
    while (Drive::Settle(bench.game, map) && std::ssize(moves) < mostMoves) {
        if (MovableBolts(map).empty()) {
            bench.game.Wait(KeyFlightSeconds);
        }
        const std::vector<Option> bolts = MovableBolts(map);
        const std::vector<Option> holes = OpenHoles(map);
        if (bolts.empty() || holes.empty()) {
            break;
        }
        Drive::MoveBolt(bench.game, map, moves.emplace_back(MoveData{choose(bolts), choose(holes)}));
    }
    return Workbench::IsWon() ? std::optional(moves) : std::nullopt;
}

/// `Play` from the start, leaving the bench as it is. No moves means no win.
Moves Try(Workbench& bench, int seed, float whim, int mostMoves) {
    const std::string bytes = Isolated([&] {
        const Moves moves = Play(bench, Engine::RandomStream(seed), whim, mostMoves).value_or(Moves{});
        return std::string(reinterpret_cast<const char*>(moves.data()), moves.size() * sizeof(MoveData));
    });
    Moves moves(bytes.size() / sizeof(MoveData));
    std::ranges::copy(bytes, reinterpret_cast<char*>(moves.data()));
    return moves;
}

Attempt<Moves> AttemptOn(Workbench& bench) {
    return [&bench](int seed, float whim, int mostMoves) { return Try(bench, seed, whim, mostMoves); };
}

}  // namespace

int RoundedTimeLimit(int seconds) {
    return (seconds + TimeLimitStepSeconds - 1) / TimeLimitStepSeconds * TimeLimitStepSeconds;
}

bool WinsAtEveryPace(const std::function<bool(float pauseSeconds)>& play) {
    return std::ranges::all_of(
        PausesSeconds, [&](float pause) { return Isolated([&] { return play(pause) ? "won" : ""; }) == "won"; });
}

std::optional<std::string> FindSolution(Workbench& bench, int tries) {
    constexpr std::array Whims{0.1f, 0.4f, 1.0f, 2.0f};
    const Moves best =
        ShortestWin<Moves>(tries, Whims, MostMovesPerBolt * static_cast<int>(std::ssize(bench.board->pins)),
                           AttemptOn(bench), [&](const Moves& moves) {
                               return WinsAtEveryPace([&](float pause) {
                                   Game::Level::BoardMap& map = Drive::CurrentBoard();
                                   map.solution = moves;
                                   Drive::PlayStoredSolution(bench.game, map, pause);
                                   Drive::Settle(bench.game, map);
                                   return Workbench::IsWon();
                               });
                           });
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
    return CarelessShare(rounds, timeLimit / CarelessSecondsPerMove, AttemptOn(bench));
}

}  // namespace Levels
