#pragma once

#include "Engine/Scene/Scenes.h"
#include "Game/Puzzle/Flow/LevelSession.h"

#include <filesystem>
#include <string>
#include <vector>

// Boards whose bolts are given their colours at random for each attempt: ScrewColor's nuts and the daily challenge's
// mosaics. They have no stored solution: the driver sorts whatever deal it finds.
namespace Levels {

class Workbench;

bool IsColourBoard(const std::filesystem::path& file);
Game::EGameMode ModeOf(const std::filesystem::path& file);
/// What builds the map of such a board's file.
Engine::Template TemplateOf(const std::filesystem::path& file);

/// What is wrong with the colour board being played: a nut or bolt off the board or under the HUD, nuts too close, a
/// bolt that stands in no hole or in a colour that no hole has, or not as many bolts as the board's holes call for.
std::vector<std::string> FindColourFaults();

/// Deals the board anew under each of that many seeds and wins it by taps at a quick and a slow pace. Says the most
/// moves that a win took, and the time limit that this calls for.
std::string SolveColourBoard(Workbench& bench, int seeds);

}  // namespace Levels
