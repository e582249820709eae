#pragma once

#include "Measure.h"

namespace Game::Level {
class BoardMap;
}

/// The boards' blocks and bolts as they are now, in bare Box2D, for that many frames.
Timings BareBox2D(const std::vector<const Game::Level::BoardMap*>& maps, int frames);

struct DrawTimings {
    Timings game;
    Timings bare;  ///< The same triangles handed straight to the renderer.
    int drawCalls;
};
/// The current frame, drawn that many times and read back, so that the drawing is really done. An empty frame's
/// clear and read-back are left out of both sides.
DrawTimings TimeDrawing(int frames);
