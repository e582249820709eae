#pragma once

#include "Game/Puzzle/Board/LevelData.h"

namespace Game::Level {

/// Reads the pins, blocks, special objects and solution of a board, as docs/levels.md describes them. It leaves other
/// members of `json` to the caller, and fails with the place of a mistake.
BoardData ReadBoard(const Json& json);

}  // namespace Game::Level
