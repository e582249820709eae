#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Arranges its object's active children in a row, a column or a grid, once a frame. Children keep their own sizes
/// and are centred as a block; those with `ignoresLayout` stay where they are.
class LayoutGroup final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    LayoutGroup(Flow direction, float gap) : flow(direction), spacing(gap) {}

    Flow flow;
    float spacing;
    int columns = 3;  ///< Of a grid.
    Insets padding;
    Vec2 alignment = Anchor::Centre;  ///< Where the children go when there is room to spare.
    bool fitsWidth = false;           ///< Sizes its own object to the children.
    bool fitsHeight = false;
    bool shrinksToFit = false;  ///< Scales its own object down while the children are wider than it.

    /// Arranges now, inner layouts first.
    void Rebuild();

    void OnLateUpdate() override { Rebuild(); }
};

}  // namespace Engine
