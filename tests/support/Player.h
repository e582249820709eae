#pragma once

#include "Driver/Driver.h"

// Steps that bring a game that has just been launched to where a test begins.

/// Until the save records are loaded. The home scene is not there yet, so it will see what a test changes now.
void UntilSaveLoaded(Drive::Driver& game);
/// Until the home scene is active and the loading screen has gone, past any app-open advertisement.
void UntilStarted(Drive::Driver& game);
/// Whether the features that introduce themselves with a pop-up have done so already.
enum class Introductions { Seen, Unseen };
/// Starts as a player whose next main level, counted from 1, is this one. Above 1 that ends on the home screen.
void StartAtLevel(Drive::Driver& game, int mainLevel, Introductions introductions = Introductions::Seen);
/// Overrides a tunable, as a remote value would.
void SetConfig(const std::string& key, const std::string& value);
/// Moves the game's clock on, as the developer option does, and lets countdowns notice. Later runs keep the shift.
void PassTime(Drive::Driver& game, int seconds);
