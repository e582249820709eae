#pragma once

#include "Driver/Driver.h"

#include <functional>
#include <string>

/// The game left alone at home, with the shop open and in a level, focused and not, each beside a bare window that
/// presents as often. In a real window when there is a display, else off screen. `reachHome` takes a fresh game to a
/// usable home screen and `startLevel` begins a level there.
std::string Idling(Drive::Options phone, const std::function<void(Drive::Driver&)>& reachHome,
                   const std::function<void()>& startLevel);
