#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

/// A seeded stream of numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    /// From `min` to `max`, both possible.
    float Range(float min, float max);
    /// From 0 to 1, both possible.
    float Value();
    Vec2 InsideUnitCircle();
    std::uint64_t Bits();

private:
    std::uint64_t state;
};

/// The stream that game rules draw from.
RandomStream& Random();
/// The stream for what is only seen or heard, so that a changed effect does not change a seeded game.
RandomStream& EffectRandom();

}  // namespace Engine
