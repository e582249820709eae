#pragma once

#include "Measure.h"

namespace Game::Level {
class BoardMap;
}

/// The board's blocks and bolts as they are now, in bare Box2D, for that many frames.
Timings BareBox2D(const Game::Level::BoardMap& map, int frames);

struct DrawTimings {
    Timings game;
    Timings bare;  ///< The same triangles handed straight to the renderer.
    int drawCalls;
};
/// The current frame, drawn that many times and read back, so that the drawing is really done.
DrawTimings TimeDrawing(int frames);
