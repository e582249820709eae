/*
 * Holds ranges and draws random numbers from them, whole or fractional.
 */
#pragma once

#include "Engine/Core/Random.h"

/// Both ends can be drawn.
struct RangeValue {
    int min = 0;
    int max = 0;

    float GetRandom() const { return Engine::Random().Range(static_cast<float>(min), static_cast<float>(max)); }
    // The shift by one brings in the upper end: 1 to 3 draws from 0 up to but not including 3,
    // then adds 1.
    int GetRandomInt() const { return Engine::Random().Range(min - 1, max) + 1; }
};

struct RangeFloatValue {
    float min = 0;
    float max = 0;

    float GetRandom() const { return Engine::Random().Range(min, max); }
};

namespace Game::Random {
// The result is a whole number despite its type.
inline float Range(RangeValue rangeValue) {
    return static_cast<float>(rangeValue.GetRandomInt());
}
}  // namespace Game::Random
