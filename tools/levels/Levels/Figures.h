#pragma once

#include "Driver/Driver.h"
#include "Game/GameModes/OneLine/Figure.h"

// The OneLine figures: the same commands as for boards of bolts, on the real game in the OneLine mode.
namespace Levels::Figures {

/// Whether the file holds a figure rather than a board of bolts.
bool IsFigure(const std::filesystem::path& file);

/// The real game at the start of a OneLine round on the figure of one file. Its clock never runs out, and nothing that
/// it saves is kept.
class FigureBench {
public:
    FigureBench(const std::filesystem::path& file, Platform::PixelSize screen);

    Drive::Driver game;
    Game::OneLine::Figure figure;
};

/// A stroke that travels every path as often as it must, with the game's rules, as node indexes; none when there is
/// none. Every start is tried.
std::optional<std::vector<int>> FindTrail(const Game::OneLine::Figure& figure);

/// The nodes of the running round whose reach leaves the screen, or meets something that the HUD shows.
std::vector<std::string> FindFaults();

/// Seconds for a figure of that many segments, at a person's pace and with room to think.
int TimeLimitFor(int segments);

/// The share of strokes that a careless player finishes. That player starts at any node on a path and takes any path
/// that is still open, until none is.
float CarelessWinRate(const Game::OneLine::Figure& figure, int strokes);

/// Runs "check", "solve" or "rate" on each figure and prints a line for it; false when any fails. `check` finds a
/// figure with no stroke that draws it, or with nodes that `FindFaults` finds on either shape of phone. `solve` stores
/// a stroke and makes sure that it wins at a quick and at a slow pace; `rate` gives a time limit and how often a
/// careless player wins.
bool Run(std::string_view command, const std::vector<std::string>& files, int rounds);

/// The figure as the first round of a level shows it, on a screen of that size, as pixels in rows from the top.
std::string Picture(const std::string& file, Platform::PixelSize screen, int top, int height);

}  // namespace Levels::Figures
