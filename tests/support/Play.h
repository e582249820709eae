#pragma once

#include "Driver/Board.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Puzzle/Flow/GameController.h"

// Steps within a level, for any mode.

using Drive::RunningLevel;

/// Until a round's clock runs and the camera has come to rest.
void UntilRoundStarts(Drive::Driver& game);
/// Takes a game that has just been launched into that main level, counted from 1.
void EnterLevel(Drive::Driver& game, int mainLevel);
/// Plays the round's solution by taps, until the round is won.
void WinRound(Drive::Driver& game);
/// Wins every round that is left. The end screen is about to open.
void WinLevel(Drive::Driver& game);
/// Waits for the main end screen to take taps, and leaves it by that button.
void LeaveEndScreen(Drive::Driver& game, std::string_view button);
/// Leaves the round so many seconds.
void SetTimeLeft(float seconds);

int Balance(DataManagement::EResource resource);
void SetBalance(DataManagement::EResource resource, int amount);
