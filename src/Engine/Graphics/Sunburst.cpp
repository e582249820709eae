/*
 * Builds a ring of fading wedges as one mesh of coloured points and hands it to the painter in a
 * single call. Each ray is a solid triangle from the shared middle point, a quad that fades
 * towards the rim, and a thin strip along either side that fades to nothing.
 */
#include "Engine/Graphics/Sunburst.h"

#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {
/// How far the rays reach, as a share of half the square's side.
constexpr float Reach = 0.985f;
}  // namespace

void Sunburst::Draw(Painter& painter) {
    const Rect& area = painter.Area();
    const float radius = std::min(area.Size().x, area.Size().y) / 2 * Reach;
    if (rays <= 0 || radius <= 0 || color.a <= 0) {
        return;
    }
    const Vec2 centre = area.Centre();
    const float soft = painter.UnitsPerPixel();
    // The same colour without opacity, so that a fade changes only how much shows through.
    const Color clear = color.WithAlpha(0);
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<int> triangles;
    // Returns the new point's index, by which the triangles refer to it.
    const auto point = [&](Vec2 at, Color tint) {
        points.push_back(at);
        colors.push_back(tint);
        return static_cast<int>(points.size()) - 1;
    };
    const auto triangle = [&](int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); };
    const auto quad = [&](int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    const int middle = point(centre, color);
    for (int ray = 0; ray < rays; ++ray) {
        // Twelve rays stand 30 degrees apart.
        const float axis = 360.0f * static_cast<float>(ray) / static_cast<float>(rays);
        std::array<int, 2> solidEnds{};
        std::array<int, 2> rimEnds{};
        for (const int side : {0, 1}) {
            const float sign = side == 0 ? -1.0f : 1.0f;
            const Vec2 along = Vec2{1, 0}.Rotated(axis + sign * rayDegrees / 2);
            // Both turns take the side's sign, so this points away from the ray on either side:
            // for the first ray, sides at -7.4 and 7.4 degrees push out towards -97.4 and 97.4.
            const Vec2 outwards = along.Rotated(sign * 90) * soft;
            const int solidEnd = solidEnds[side] = point(centre + along * radius * solidShare, color);
            const int rimEnd = rimEnds[side] = point(centre + along * radius, clear);
            // A pixel's width beyond each side, fading to nothing, in place of the edge's smoothing.
            const int softMiddle = point(centre + outwards, clear);
            const int softSolid = point(points[solidEnd] + outwards, clear);
            const int softRim = point(points[rimEnd] + outwards, clear);
            quad(middle, solidEnd, softSolid, softMiddle);
            quad(solidEnd, rimEnd, softRim, softSolid);
        }
        triangle(middle, solidEnds[0], solidEnds[1]);
        quad(solidEnds[0], solidEnds[1], rimEnds[1], rimEnds[0]);
    }
    // The bounds are a pixel wider all round, to take in the soft strips.
    painter.Shape(Rect::Around(centre, Vec2::All(2 * (radius + soft))), points, colors, triangles);
}

}  // namespace Engine
