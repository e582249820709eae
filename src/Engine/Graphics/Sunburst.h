#pragma once

#include "Engine/Graphics/Visual.h"

namespace Engine {

/// Soft rays from the middle of its object's square, turning as the object turns: wedges in its colour, solid near
/// the middle and fading out towards the rim, with edges a pixel soft. They are drawn as shapes rather than as a
/// picture, so that only the rays' own pixels are filled.
class Sunburst final : public Visual {
public:
    int rays = 12;
    float rayDegrees = 14.8f;  ///< How wide each ray is.
    float solidShare = 0.3f;   ///< The share of the radius, from the middle, before a ray starts to fade.

    void Draw(Painter& painter) override;
};

}  // namespace Engine
