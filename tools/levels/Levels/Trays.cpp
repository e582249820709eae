#include "Levels/Trays.h"

#include "Driver/Board.h"
#include "Driver/Colours.h"
#include "Driver/Isolated.h"
#include "Engine/Core/Random.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Levels/Checks.h"
#include "Levels/Players.h"
#include "Levels/Workbench.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <numbers>

namespace Levels::Trays {
namespace {
using Game::EGameMode;
using Game::ReradAro::ReradAroLevelMap;
using Taps = std::vector<int>;

/// The main level from which the further modes are open.
constexpr int OpenModesAt = 5;
/// The top of the reserve holes' rail: above it lie the trays and the HUD.
constexpr float SwingCeiling = 2.3f;
/// For the round to be decided once the board is at rest.
constexpr float EndPatienceSeconds = 8;
/// The rules wait 4.5 s before they call a round lost.
constexpr float LossPatienceSeconds = 6;

ReradAroLevelMap& Map() {
    return dynamic_cast<ReradAroLevelMap&>(*Drive::RunningLevel().LevelSpawner().CurrentLevelMap());
}

bool IsOver() {
    return Drive::RunningLevel().isFinished;
}

/// For the round to end, if it does.
void AwaitEnd(Drive::Driver& game) {
    constexpr float StepSeconds = 0.5f;
    Drive::Colours::UntilTraysRest(game);
    for (float waited = 0; waited < EndPatienceSeconds && !IsOver(); waited += StepSeconds) {
        game.Wait(StepSeconds);
    }
}

/// Roughly: where the parts of the shape balance.
Vec2 Balance(const Engine::Shape& shape) {
    Vec2 sum;
    float weight = 0;
    for (const auto& [radius, centre] : shape.circles) {
        sum = sum + centre * (radius * radius * std::numbers::pi_v<float>);
        weight += radius * radius * std::numbers::pi_v<float>;
    }
    for (const auto& piece : shape.pieces) {
        Vec2 middle;
        for (const Vec2 corner : piece.points) {
            middle = middle + corner / static_cast<float>(piece.points.size());
        }
        const float area = Engine::Shape(piece).Area();
        sum = sum + middle * area;
        weight += area;
    }
    return sum / weight;
}

/// The highest that the shape reaches when it swings, from rest, on `pivot` alone: its balance point rises no higher
/// than it starts, so it swings through the bottom to the same angle on the other side.
float HighestSwing(const Engine::Shape& shape, Vec2 pivot) {
    constexpr int Steps = 48;
    const Vec2 balance = Balance(shape) - pivot;
    // From hanging straight down, turning anticlockwise.
    const float start = balance.Length() < 0.01f ? 0 : (balance.Degrees() + 90);
    const float offDown = std::remainder(start, 360.0f);
    float highest = -1e9f;
    for (int step = 0; step <= Steps; ++step) {
        const float turn = -2 * offDown * static_cast<float>(step) / Steps;
        for (const auto& [radius, centre] : shape.circles) {
            highest = std::max(highest, (centre - pivot).Rotated(turn).y + radius);
        }
        for (const auto& piece : shape.pieces) {
            for (const Vec2 corner : piece.points) {
                highest = std::max(highest, (corner - pivot).Rotated(turn).y);
            }
        }
    }
    return pivot.y + highest;
}

/// Runs until no bolt flies, no tray changes and no block moves. False once the round is over.
bool Settle(Drive::Driver& game) {
    Drive::Colours::UntilTraysRest(game);
    return Drive::Settle(game, Map()) && !IsOver();
}

struct Option {
    int bolt;  ///< Its place in the file.
    float worth;
};

/// The bolts on the board that a tap would move. One the open tray wants is worth most, and one that lets a block
/// fall some.
std::vector<Option> MovableBolts(const ReradAroLevelMap& map) {
    const BoltTray* tray = map.trayHandler->CurrentTray();
    const bool reserveIsFree = std::ranges::any_of(
        map.reserveHoles, [](const Ref<HoleSpot>& hole) { return !hole->ConnectedBolt() && !hole->data.isLocked; });
    std::vector<Option> options;
    for (std::size_t index = 0; index < map.BoltsInFileOrder().size(); ++index) {
        const Ref<Bolt>& bolt = map.BoltsInFileOrder()[index];
        if (!bolt || !bolt->IsAttached() || !bolt->canSelect || bolt->connectedBlocks.empty() ||
            ReradAroLevelMap::IsStuck(*bolt) || !Drive::CanTap(*bolt)) {
            continue;
        }
        const bool fits = tray && tray->FindAvailableHole(*bolt);
        if (!fits && !reserveIsFree) {
            continue;
        }
        const Block& block = *bolt->connectedBlocks.front();
        const bool isLast = std::ranges::count_if(map.bolts, [&](const Ref<Bolt>& other) {
                                return other->IsAttached() && !other->connectedBlocks.empty() &&
                                       other->connectedBlocks.front() == &block;
                            }) == 1;
        options.push_back({static_cast<int>(index), fits ? 2.0f : isLast ? 0.4f : 0.0f});
    }
    return options;
}

/// Plays on, blurring each worth by up to `whim`. Gives the taps when they win.
std::optional<Taps> Play(TrayBench& bench, Engine::RandomStream random, float whim, int mostTaps) {
    ReradAroLevelMap& map = Map();
    Taps taps;
    while (std::ssize(taps) < mostTaps && Settle(bench.game)) {
        std::vector<Option> options = MovableBolts(map);
        if (options.empty()) {
            bench.game.Wait(LossPatienceSeconds);
            if (options = MovableBolts(map); options.empty()) {
                break;
            }
        }
        const int chosen = Choose(options, random, whim).bolt;
        taps.push_back(chosen);
        bench.game.Tap(Drive::Driver::ToPixels(map.BoltsInFileOrder()[chosen]->Root().Position()));
    }
    AwaitEnd(bench.game);
    return Workbench::IsWon() ? std::optional(taps) : std::nullopt;
}

/// `Play` from the start, leaving the bench as it is. No taps means no win.
Taps Try(TrayBench& bench, int seed, float whim, int mostTaps) {
    const std::string text = Drive::Isolated([&] {
        const std::optional<Taps> taps = Play(bench, Engine::RandomStream(seed), whim, mostTaps);
        return taps ? fmt::format("won {}", fmt::join(*taps, " ")) : std::string();
    });
    Taps taps;
    std::istringstream words(text.empty() ? "" : text.substr(4));
    for (int tap = 0; words >> tap;) {
        taps.push_back(tap);
    }
    return taps;
}

Attempt<Taps> AttemptOn(TrayBench& bench) {
    return [&bench](int seed, float whim, int mostTaps) { return Try(bench, seed, whim, mostTaps); };
}

}  // namespace

bool IsTrayBoard(const std::filesystem::path& file) {
    return Engine::ReadJson(file).contains("trays");
}

TrayBench::TrayBench(const std::filesystem::path& file, Platform::PixelSize screen)
    : game(Workbench::BlankGame(screen), Workbench::StartWithoutSaves) {
    using Game::Level::ReradAroLevelMapSO;
    board = ReradAroLevelMapSO::Parse(Engine::ReadJson(file), file.stem());
    Workbench::StartHostLevel(
        game, EGameMode::ReradAro, {{EGameMode::Normal, OpenModesAt}, {EGameMode::ReradAro, Workbench::HostLevel}},
        [this](const std::string& room) {
            Assets::Register<ReradAroLevelMapSO>(Game::Level::LevelMapSO::Address(room), [this] { return board; });
        });
    // Let the blocks find their places before anyone looks.
    Settle(game);
}

std::vector<std::string> FindFaults() {
    const ReradAroLevelMap& map = Map();
    std::vector<std::string> faults = Levels::FindFaults(map);
    const Vec2 origin = map.Root().Position();
    for (const Ref<Bolt>& bolt : map.BoltsInFileOrder()) {
        const Block& block = *bolt->connectedBlocks.front();
        const Vec2 pivot = bolt->Root().Position();
        if (HighestSwing(block.collider->WorldShape(), pivot) - origin.y > SwingCeiling) {
            faults.push_back(fmt::format("a block that can swing over the trays from ({:.2f}, {:.2f})",
                                         pivot.x - origin.x, pivot.y - origin.y));
        }
    }
    return faults;
}

std::optional<std::string> FindSolution(TrayBench& bench, int tries) {
    constexpr std::array Whims{0.1f, 0.5f, 1.0f, 2.5f};
    const int bolts = static_cast<int>(Map().BoltsInFileOrder().size());
    const Taps best = ShortestWin<Taps>(tries, Whims, 2 * bolts, AttemptOn(bench), [&](const Taps& taps) {
        return WinsAtEveryPace([&](float pause) {
            Map().taps = taps;
            Drive::Colours::FillTrays(bench.game, pause);
            AwaitEnd(bench.game);
            return Workbench::IsWon();
        });
    });
    return best.empty() ? std::nullopt : std::optional(fmt::to_string(fmt::join(best, " ")));
}

float CarelessWinRate(TrayBench& bench, int rounds, int timeLimit) {
    return CarelessShare(rounds, timeLimit / CarelessSecondsPerMove, AttemptOn(bench));
}

int SolutionLength(const TrayBench& bench) {
    return static_cast<int>(bench.board->taps.size());
}

}  // namespace Levels::Trays
