#pragma once

#include "Game/Prelude.h"

namespace Game::Level {
class AdventureLevelMapSO;
}

namespace Game::Adventure {

/// Draws an area from above, as large as fits into `frame`: a tile for each board, with its key. Gives the object
/// that stands for the area's rectangle.
Object& SketchArea(Object& frame, const Level::AdventureLevelMapSO& level, int world);

}  // namespace Game::Adventure
