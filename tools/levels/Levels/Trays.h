#pragma once

#include "Driver/Driver.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"

#include <filesystem>
#include <optional>

// Tray Sort boards, whose bolts are tapped into trays of their colour.
namespace Levels::Trays {

/// Whether the file is a Tray Sort board.
bool IsTrayBoard(const std::filesystem::path& file);

/// The real game, in Tray Sort, at the start of a round on the board of one file. Its clock never runs out, and
/// nothing that it saves is kept.
class TrayBench {
public:
    explicit TrayBench(const std::filesystem::path& file, Platform::PixelSize screen = {1080, 1920});

    Drive::Driver game;
    std::shared_ptr<Game::Level::ReradAroLevelMapSO> board;
};

/// What is wrong with the board: as for any board, and also a block that could swing over the trays
/// or the HUD when it hangs on one bolt.
std::vector<std::string> FindFaults();
/// The shortest row of taps that turns up in that many tries and wins at a quick and at a slow pace, as the file
/// spells it. None when no try wins.
std::optional<std::string> FindSolution(TrayBench& bench, int tries);
/// The share of that many rounds that a careless player wins inside the time limit. That player taps any bolt that
/// can go somewhere.
float CarelessWinRate(TrayBench& bench, int rounds, int timeLimit);
/// The stored solution's taps.
int SolutionLength(const TrayBench& bench);

}  // namespace Levels::Trays
