#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Visual.h"

namespace Engine {

/// Cuts a round hole through the masked sprites of its sorting group while it is enabled.
class SpriteMask final : public Component {
public:
    explicit SpriteMask(float holeRadius) : radius(holeRadius) {}

    float radius;  ///< In its object's units.
};

/// A picture on the board, centred on its object.
class SpriteRenderer final : public Visual {
public:
    /// The size of art on the board: this many units of an SVG make one world unit.
    static constexpr float ArtUnitsPerWorldUnit = 200;

    explicit SpriteRenderer(Sprite picture = {}, int sortingOrder = 0) : sprite(std::move(picture)) {
        order = sortingOrder;
    }

    Sprite sprite;
    std::optional<Vec2> size;  ///< In its object's units, in place of the art's own. Sliced art keeps its borders.
    bool masked = false;

    Vec2 Size() const { return size.value_or(sprite.Size() / ArtUnitsPerWorldUnit); }
    void Draw(Painter& painter) override;
    void Prepare() const override { sprite.Prepare(); }

private:
    /// The picture's rectangle with holes in it, and what that was worked out from.
    struct Perforation {
        Rect rect;
        std::vector<Affine> holes;  ///< Each maps the unit circle onto one.
        std::vector<Vec2> points;
        std::vector<Vec2> places;  ///< Of the points, in the picture.
        std::vector<int> triangles;
    };

    std::vector<Affine> Holes() const;
    void MapOntoPicture();

    Perforation perforation;
};

}  // namespace Engine
