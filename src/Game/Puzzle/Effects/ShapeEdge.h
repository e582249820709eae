#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

/// The edge of all that a shape covers, as the eye sees it: one closed path around each separate part and each hole,
/// counter-clockwise around what is covered. Where its polygons and circles overlap, the sides that lie inside one
/// another are left out. A circle is taken as the polygon of `CircleCorners` corners around it.
std::vector<std::vector<Vec2>> EdgeOf(const Engine::Shape& shape);

/// A corner every 10 degrees, so that a curve keeps its corners through the rim's simplifier.
inline constexpr int CircleCorners = 36;
