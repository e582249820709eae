#pragma once

#include "Game/Database/LevelTable.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// What the level table says about a session's level.
namespace Game::Rounds {

/// The row of the level on the board. Fails when the mode's table has none.
const LevelEntity& LevelOf(const LevelSession& session);
int Count(const LevelSession& session);
bool IsLast(const LevelSession& session);
LevelEntity::RoomData Room(const LevelSession& session, int round);
/// Of the current round, in seconds, before any bonus.
int TimeLimit(const LevelSession& session);
/// The number of levels that the mode has.
int TotalLevels(EGameMode mode);

}  // namespace Game::Rounds
