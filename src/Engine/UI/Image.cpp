/*
 * Draws a sprite into a rectangle by the chosen fit, cut off from the right by `fillAmount`. Where
 * one quad is drawn, the area and the part of the picture are cut by the same share, so the
 * picture is revealed, not squeezed.
 */
#include "Engine/UI/Image.h"

#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {

void DrawTiles(Painter& painter, const Sprite& sprite, const Rect& area, Color color) {
    for (float y = area.min.y; y < area.max.y; y += sprite.Size().y) {
        for (float x = area.min.x; x < area.max.x; x += sprite.Size().x) {
            // Tiles at the far edges are cut, not squeezed: a sprite 100 wide in an area of 250
            // gives widths 100, 100 and 50, the last showing its left half.
            const Rect tile = Rect{{x, y}, Vec2{x, y} + sprite.Size()}.Intersection(area);
            painter.Quad(sprite, tile, color, {{}, tile.Size() / sprite.Size()});
        }
    }
}

}  // namespace

bool Image::IsOpaque(const Painter& painter) const {
    const bool fills = sprite.IsSliced() || fit == Fit::Cover || fit == Fit::Stretch;
    return fills && fillAmount >= 1 && color.a >= 1 && painter.IsOpaque(sprite);
}

void Image::Draw(Painter& painter) {
    if (!sprite || painter.Area().IsEmpty()) {
        return;
    }
    const auto filled = [this](const Rect& whole) { return Rect{whole.min, whole.At({Clamp01(fillAmount), 1})}; };
    Rect area = painter.Area();
    Rect part = Painter::WholePicture;
    const Vec2 stretch = area.Size() / sprite.Size();
    if (sprite.IsSliced()) {
        return painter.Sliced(sprite, filled(area), color, borderScale);
    }
    switch (fit) {
        case Fit::Tile: return DrawTiles(painter, sprite, filled(area), color);
        case Fit::Contain: area = DrawnArea(area); break;
        // A square sprite of 100 in an area of 200 by 100 stretches by (2, 1), so the part is (1,
        // 0.5): full width, middle half of the height.
        case Fit::Cover: part = Rect::Around(Anchor::Centre, stretch / std::max(stretch.x, stretch.y)); break;
        case Fit::Stretch: break;
    }
    painter.Quad(sprite, filled(area), color, filled(part));
}

Rect Image::DrawnArea(const Rect& area) const {
    if (!sprite || sprite.IsSliced() || fit != Fit::Contain) {
        return area;
    }
    const Vec2 stretch = area.Size() / sprite.Size();
    return Rect::Around(area.Centre(), sprite.Size() * std::min(stretch.x, stretch.y));
}

}  // namespace Engine
