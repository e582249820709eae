#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

class Painter;

/// A component with a place in the picture. Within a sorting group, lower orders lie behind higher ones, and equal
/// orders lie in tree order.
class Visual : public Component {
public:
    int order = 0;
    Color color;

    /// Draws in its object's own units.
    virtual void Draw(Painter&) {}
    /// Reads ahead what its first drawing will need.
    virtual void Prepare() const {}
    /// Whether it paints every pixel of its object's rectangle solid, so that nothing behind it need be drawn.
    virtual bool IsOpaque(const Painter&) const { return false; }
};

/// A running visual, with what it inherits from the objects above it.
struct Placed {
    Visual* visual;
    Affine toWorld;
    Rect rect;  ///< Its object's, in that object's units.
    float alpha = 1;
    std::optional<Rect> clip;  ///< In world units.
    bool takesTaps = true;

    bool Contains(Vec2 world) const {
        return rect.Contains(toWorld.Inverse() * world) && (!clip || clip->Contains(world));
    }
};

/// Everything in the picture, from back to front.
std::vector<Placed> CollectVisuals();
/// Prepares every visual below `root`, shown or not.
void PrepareVisuals(const Object& root);

}  // namespace Engine
