/*
 * Checks and plays boards whose colours are dealt at each start. The folder of a file gives its
 * game mode, and that gives the kind of map to build. The fault search reads whichever level is
 * running, so it fits a board just opened as well as each new deal. The solver restarts the level
 * under one seed after another, searches each deal for faults, has the driver win it and derives a
 * time limit from the longest win.
 */
#include "Levels/ColourBoards.h"

#include "Driver/Board.h"
#include "Driver/Isolated.h"
#include "Game/GameModes/DailyChallenge/DailyChallengeLevelMap.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Levels/Players.h"
#include "Levels/Workbench.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Levels {
namespace {
using Game::EGameMode;

/// Nut or washer rims that are nearer would touch.
constexpr float LeastHoleSpacing = 0.7f;

// The name of the folder right above the file decides. `ModeOf` throws for a folder that is not
// listed here, so ask `IsColourBoard` first.
const std::map<std::string, EGameMode> ModeOfFolder{{"nuts", EGameMode::ScrewColor},
                                                    {"daily", EGameMode::DailyChallenge}};

// Needs a running level whose map has been spawned.
Game::Level::LevelMap& Map() {
    return *Drive::RunningLevel().LevelSpawner().CurrentLevelMap();
}

/// Colour ids of the holes and of the bolts, in the order they were put on the board.
struct Deal {
    // Borrowed from the map, so a deal must not be used after its board is gone. The colours are
    // read through `ID`.
    std::vector<const Hole*> holes;
    std::vector<const Bolt*> bolts;
};

Deal DealOf(const Game::Level::LevelMap& map) {
    Deal deal;
    for (const HoleSpot* hole : map.Root().GetAllInChildren<HoleSpot>(false)) {
        deal.holes.push_back(hole);
    }
    for (const Ref<Bolt>& bolt : map.Bolts()) {
        deal.bolts.push_back(bolt.Get());
    }
    return deal;
}

/// How many holes of the board get no bolt.
std::ptrdiff_t EmptyHoles(const Game::Level::LevelMap& map) {
    // A ScrewColor map carries its own count; a map of another kind leaves one hole empty.
    const auto* nuts = dynamic_cast<const Game::ScrewColor::ScrewColorLevelMap*>(&map);
    return nuts ? nuts->totalEmptyNut : 1;
}

}  // namespace

bool IsColourBoard(const std::filesystem::path& file) {
    return ModeOfFolder.contains(file.parent_path().filename().string());
}

EGameMode ModeOf(const std::filesystem::path& file) {
    return ModeOfFolder.at(file.parent_path().filename().string());
}

Engine::Template TemplateOf(const std::filesystem::path& file) {
    const Json json = Engine::ReadJson(file);
    return ModeOf(file) == EGameMode::ScrewColor ? Game::ScrewColor::ScrewColorLevelMap::Template(json)
                                                 : Game::DailyChallenge::DailyChallengeLevelMap::Template(json);
}

std::vector<std::string> FindColourFaults() {
    const Game::Level::LevelMap& map = Map();
    const Vec2 origin = map.Root().Position();
    std::vector<std::string> faults;
    const auto report = [&](std::string_view what, Vec2 where) {
        faults.push_back(fmt::format("{} at ({:.2f}, {:.2f})", what, where.x - origin.x, where.y - origin.y));
    };
    const Deal deal = DealOf(map);
    // A multiset, since several holes may share a colour. With holes of 1, 1 and 2 and bolts of 1,
    // 1 and 1, the third bolt finds no colour left and is reported.
    std::multiset<int> holeColours;
    for (auto hole = deal.holes.begin(); hole != deal.holes.end(); ++hole) {
        const Vec2 position = (*hole)->GetPosition();
        holeColours.insert((*hole)->ID);
        if (!Game::Tormelk::Config::BoardArea.Contains(position - origin)) {
            report("a hole off the board", position);
        }
        // Only an empty hole must be open to taps itself. Where a bolt stands in it, the bolt is
        // tested further down.
        if (!Drive::CanTap(**hole) && !(*hole)->ConnectedBolt()) {
            report("a hole that a finger cannot reach", position);
        }
        if (std::any_of(deal.holes.begin(), hole, [&](const Hole* other) {
                return Distance(other->GetPosition(), position) < LeastHoleSpacing;
            })) {
            report("holes too close", position);
        }
    }
    // Signed sizes keep the subtraction from wrapping around. On 12 holes of which 2 stay empty,
    // 10 bolts are due.
    if (std::ssize(deal.bolts) != std::ssize(deal.holes) - EmptyHoles(map)) {
        faults.push_back(fmt::format("{} bolts on {} holes", deal.bolts.size(), deal.holes.size()));
    }
    for (const Bolt* bolt : deal.bolts) {
        const Vec2 position = bolt->Root().Position();
        if (!bolt->connectedHole) {
            report("a bolt in no hole", position);
        }
        if (!Drive::CanTap(*bolt)) {
            report("a bolt that a finger cannot reach", position);
        }
        // Drawn without replacement from the holes' colours.
        if (const auto found = holeColours.find(bolt->ID); found != holeColours.end()) {
            // Erasing by iterator takes out one hole's colour; erasing by value would take out all
            // of its equals.
            holeColours.erase(found);
        } else {
            report("a bolt of a colour that no hole has left", position);
        }
    }
    return faults;
}

std::string SolveColourBoard(Workbench& bench, int seeds) {
    int mostMoves = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        for (const float pause : {QuickPauseSeconds, SlowPauseSeconds}) {
            const std::string moves = Drive::Isolated([&] {
                Drive::Driver& game = bench.game;
                // Set before the restart, so that the deal is drawn from this seed, and both paces
                // of a seed begin with the same random state.
                Engine::Random() = Engine::RandomStream(seed + 1);
                Game::GameController& level = Drive::RunningLevel();
                level.Restart(0).Forget();
                // The restart is not awaited, so this wait is what makes sure that the new round
                // is on before its timer and its deal are touched.
                game.UntilEvent("OnGameStart");
                level.LevelTimer()->Time = Workbench::EndlessSeconds;
                if (const std::vector<std::string> faults = FindColourFaults(); !faults.empty()) {
                    Fail("{}", fmt::join(faults, "; "));
                }
                // Drops what the restart raised, so that the count at the end covers the solving
                // alone.
                game.TakeEvents();
                Drive::Solve(game, pause);
                game.Wait(2);
                if (!Workbench::IsWon()) {
                    Fail("seed {} is not won at a pause of {} s", seed + 1, pause);
                }
                // The count leaves the isolated run as text and is turned back into a number
                // outside.
                return std::to_string(std::ranges::count(game.TakeEvents(), "OnAfterAction"));
            });
            mostMoves = std::max(mostMoves, std::stoi(moves));
        }
    }
    // The longest win sets the limit: 40 moves give 40 * 5 + 30 = 230 s, rounded up to 240 s.
    return fmt::format("won under {} seeds at two paces in {} moves at most, time limit {} s", seeds, mostMoves,
                       TimeLimitFor(mostMoves));
}

}  // namespace Levels
