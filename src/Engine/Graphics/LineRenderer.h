#pragma once

#include "Engine/Graphics/Visual.h"

namespace Engine {

/// A line with round ends and corners through points in its object's units.
class LineRenderer final : public Visual {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    bool loop = false;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
