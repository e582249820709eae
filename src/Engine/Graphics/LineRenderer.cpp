/*
 * Draws a path as one capsule per segment, each made of three quads cut from a shared disc
 * picture; the rounded ends of neighbouring segments overlap and fill the joints.
 */
#include "Engine/Graphics/LineRenderer.h"

#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {

/// A white disc with a soft edge. Stretching its middle column gives a capsule.
const Sprite& Disc() {
    static const Sprite disc = [] {
        constexpr int Side = 64;
        Platform::Bitmap pixels(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Opacity rises from 0 to 1 as `inside` goes from -0.5 to 1.5, a soft edge two
                // pixels wide.
                const float inside = Side / 2.0f - 1 - Distance({x + 0.5f, y + 0.5f}, Vec2::All(Side / 2.0f));
                std::fill_n(pixels.Pixel(x, y), Platform::Bitmap::BytesPerPixel,
                            static_cast<std::uint8_t>(Clamp01(inside / 2 + 0.25f) * 255));
            }
        }
        return Sprite(std::move(pixels));
    }();
    return disc;
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    const Affine toWorld = Root().WorldMatrix();
    const float radius = width / 2;
    // Four points give three segments, or four when looped. Adding to the index instead of
    // subtracting from the size keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + (loop ? 0 : 1) < points.size(); ++index) {
        const Vec2 along = points[(index + 1) % points.size()] - points[index];
        const float length = along.Length();
        painter.SetTransform(toWorld * Affine::Of(points[index], along.Degrees(), {1, 1}));
        painter.Quad(Disc(), {{-radius, -radius}, {0, radius}}, color, {{0, 0}, {0.5f, 1}});
        painter.Quad(Disc(), {{0, -radius}, {length, radius}}, color, {{0.49f, 0}, {0.51f, 1}});
        painter.Quad(Disc(), {{length, -radius}, {length + radius, radius}}, color, {{0.5f, 0}, {1, 1}});
    }
}

}  // namespace Engine
