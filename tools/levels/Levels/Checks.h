#pragma once

#include <string>
#include <vector>

namespace Game::Level {
class BoardMap;
}

namespace Levels {

/// What is wrong with a board that has been built and not yet played: pins too close to each other or on a block's
/// edge, blocks of one layer that overlap, blocks that nothing holds, anything that leaves the board, and keys without
/// their locks.
std::vector<std::string> FindFaults(const Game::Level::BoardMap& map);

}  // namespace Levels
