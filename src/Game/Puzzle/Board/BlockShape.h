#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

/// The form of a block. Its collider and its pictures come from one entry of assets/art/blocks/blocks.shapes.
struct BlockShape {
    std::string name;     ///< Of its template.
    std::string picture;  ///< Less the tone.
    Vec2 pictureCentre;
    float extraLength = 0;  ///< By which the picture's middle is stretched.
    Engine::Shape collider;

    /// Every shape. One that comes in many lengths is there once for each tenth of a unit. A bad entry fails by name.
    static std::vector<BlockShape> ParseAll(const Json& shapes);
    /// "Bar" at the length 2.04 is "Bar20".
    static std::string NameAtLength(std::string_view family, float length);
};
