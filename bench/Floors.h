#pragma once

#include "Measure.h"

#include <functional>

namespace Game::Level {
class BoardMap;
}

/// The pieces that the boards' simulation holds, as they are now, in bare Box2D: each call of what it gives runs a
/// frame of them.
std::function<void()> BareBox2D(const std::vector<const Game::Level::BoardMap*>& maps);

struct DrawTimings {
    Timings game;
    Timings bare;  ///< The same triangles handed straight to the renderer.
    int drawCalls;
};
/// The current frame, drawn that many times and read back, so that the drawing is really done. An empty frame's
/// clear and read-back are left out of both sides.
DrawTimings TimeDrawing(int frames);
