#pragma once

#include "Game/Prelude.h"

/// Shakes an object about the place where it rests, and lets a burst of requests count as one.
class Shaker final {
public:
    struct Style {
        float pause;  ///< The least game time between the starts of two shakes.
        float seconds;
        float stillSeconds;
        float amplitude;  ///< In the parent's units.
    };

    Shaker() = default;
    Shaker(Ref<Object> object, Style shakeStyle) : target(std::move(object)), style(shakeStyle) {}

    /// Does nothing once the object is gone.
    void Shake();

private:
    Ref<Object> target;
    Style style{};
    Vec2 rest;
    std::optional<double> lastShake;
};
