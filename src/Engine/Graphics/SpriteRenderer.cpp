/*
 * Draws a sprite as a plain quad, as a sliced picture or, when masks cut into it, as a triangle
 * mesh with holes. For the mesh, Draw gets the mask circles in the sprite's own units from Holes,
 * Perforate triangulates the rectangle around them, and MapOntoPicture gives each point its place
 * in the picture. The result is kept in `perforation` between frames, and its three steps build on
 * each other, so they have to run in that order.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {
constexpr int SidesPerHole = 16;
/// Holes that have moved less than this, in the sprite's units, keep their triangles.
constexpr float SameHoleTolerance = 1e-3f;

using Triangle = std::array<int, 3>;

/// Whether `point` lies inside the circle through the corners of a counter-clockwise triangle.
bool IsInCircumcircle(const std::vector<Vec2>& points, Triangle triangle, Vec2 point) {
    // The sign of the in-circle determinant, with the products taken in double. For corners (0,0),
    // (1,0), (0,1) and the point (0.5,0.5) the terms are 0, 0.25 and 0.25, so the sum is 0.5:
    // inside.
    double sum = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec2 a = points[triangle[corner]] - point;
        const Vec2 b = points[triangle[(corner + 1) % 3]] - point;
        const Vec2 c = points[triangle[(corner + 2) % 3]] - point;
        sum += (double{a.x} * a.x + double{a.y} * a.y) * (double{b.x} * c.y - double{b.y} * c.x);
    }
    // A point on the circle itself counts as outside. One that repeats a corner gives exactly 0,
    // so points that were clamped to the same spot do not break up the triangles that already meet
    // there.
    return sum > 0;
}

/// The Delaunay triangles of points whose first four are the corners of a rectangle around the rest.
std::vector<Triangle> Triangulate(const std::vector<Vec2>& points) {
    // Both halves of the rectangle run counter-clockwise, as the circle test requires.
    std::vector<Triangle> triangles{{0, 1, 2}, {0, 2, 3}};
    for (int added = 4; added < std::ssize(points); ++added) {
        std::vector<std::pair<int, int>> rim;
        // Adds one point at a time: triangles whose circle holds the point go, and `rim` collects
        // the outline of the gap they leave.
        std::erase_if(triangles, [&](Triangle triangle) {
            if (!IsInCircumcircle(points, triangle, points[added])) {
                return false;
            }
            for (int corner = 0; corner < 3; ++corner) {
                const int from = triangle[corner];
                const int to = triangle[(corner + 1) % 3];
                // Neighbours run along a shared edge in opposite directions, so an edge inside the
                // gap cancels out. Removing {0,1,2} and {0,2,3} drops 2-0 against 0-2 and leaves
                // 0-1, 1-2, 2-3 and 3-0.
                if (std::erase(rim, std::pair{to, from}) == 0) {
                    rim.emplace_back(from, to);
                }
            }
            return true;
        });
        // Rim edges keep their direction, so the new triangles are counter-clockwise too.
        for (const auto& [from, to] : rim) {
            triangles.push_back({from, to, added});
        }
    }
    return triangles;
}

/// Each hole is a fan of triangles around its centre, which is left out.
void Perforate(const Rect& rect, const std::vector<Affine>& holes, std::vector<Vec2>& points,
               std::vector<int>& indices) {
    // The corners come first and in counter-clockwise order, because Triangulate builds its two
    // starting triangles from indices 0 to 3.
    points = {rect.min, rect.At(Anchor::BottomRight), rect.max, rect.At(Anchor::TopLeft)};
    // Hole points stay a thousandth of the size away from the border, so that none falls on the
    // outer edges of the triangulation.
    const Rect inside{rect.At(Vec2::All(0.001f)), rect.At(Vec2::All(0.999f))};
    std::vector<int> centres;
    for (const Affine& hole : holes) {
        // A hole counts by its centre: one centred outside is skipped, even if its rim reaches in.
        if (!inside.Contains(hole.origin)) {
            continue;
        }
        centres.push_back(static_cast<int>(points.size()));
        points.push_back(hole.origin);
        for (int side = 0; side < SidesPerHole; ++side) {
            // A step is 22.5 degrees. Going through `hole` lets the ring follow the mask's scale
            // and rotation.
            const Vec2 point = hole * Vec2{1, 0}.Rotated(360.0f * side / SidesPerHole);
            points.push_back(
                {std::clamp(point.x, inside.min.x, inside.max.x), std::clamp(point.y, inside.min.y, inside.max.y)});
        }
    }
    indices.clear();
    for (const Triangle& triangle : Triangulate(points)) {
        if (std::ranges::find_first_of(triangle, centres) == triangle.end()) {
            indices.insert(indices.end(), triangle.begin(), triangle.end());
        }
    }
}

/// Splits the triangles that cross the line on which `axis` has the value `at`.
void Split(std::vector<Vec2>& points, std::vector<int>& indices, float Vec2::* axis, float at) {
    // The list is rebuilt from nothing: a triangle that does not cross the line comes back whole,
    // and one that does comes back in parts on either side.
    const std::vector<int> whole = std::exchange(indices, {});
    const auto isBeyond = [&](int index) { return points[index].*axis > at; };
    for (std::size_t first = 0; first < whole.size(); first += 3) {
        std::array<std::vector<int>, 2> sides;
        for (int corner = 0; corner < 3; ++corner) {
            const int from = whole[first + corner];
            const int to = whole[first + (corner + 1) % 3];
            sides[isBeyond(from)].push_back(from);
            if (isBeyond(from) != isBeyond(to)) {
                // From the same end for both triangles at this edge, so that they get the same point.
                const Vec2 a = points[std::min(from, to)], b = points[std::max(from, to)];
                // The crossing belongs to both sides. Its index is taken before the point is
                // added, while the size of the list is still that index.
                for (std::vector<int>& side : sides) {
                    side.push_back(static_cast<int>(points.size()));
                }
                // The ends lie on different sides, so the divisor is not zero. For a line at 1 and
                // ends at 0 and 4 the share is 0.25.
                points.push_back(Lerp(a, b, (at - a.*axis) / (b.*axis - a.*axis)));
            }
        }
        // A side with three corners gives one triangle, one with four gives two, and an empty one
        // none.
        for (const std::vector<int>& side : sides) {
            for (std::size_t corner = 2; corner < side.size(); ++corner) {
                indices.insert(indices.end(), {side[0], side[corner - 1], side[corner]});
            }
        }
    }
}

}  // namespace

// Splits the mesh along the slice borders first, so that each triangle lies within one part of the
// picture and can be stretched evenly. Appends to `places`, which must be empty beforehand.
void SpriteRenderer::MapOntoPicture() {
    const Rect& rect = perforation.rect;
    const Vec2 art = sprite.Size() / ArtUnitsPerWorldUnit;
    const Vec2 near = Vec2{sprite.Slice().left, sprite.Slice().bottom} / ArtUnitsPerWorldUnit;
    const Vec2 far = Vec2{sprite.Slice().right, sprite.Slice().top} / ArtUnitsPerWorldUnit;
    // Borders that do not fit shrink together, as `Painter::Sliced` draws them.
    Vec2 shrink = Vec2::All(1);
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float borders = near.*axis + far.*axis;
        if (borders > 0) {
            // Borders of 0.3 each in a width of 0.3 shrink by 0.5. The lower bound keeps the
            // divisions by `shrink` below valid for a rectangle without size.
            shrink.*axis = std::clamp(rect.Size().*axis / borders, 1e-6f, 1.0f);
        }
    }
    const Rect middle{rect.min + near * shrink, rect.max - far * shrink};
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (near.*axis + far.*axis > 0) {
            Split(perforation.points, perforation.triangles, axis, middle.min.*axis);
            Split(perforation.points, perforation.triangles, axis, middle.max.*axis);
        }
    }
    for (const Vec2 point : perforation.points) {
        Vec2 place;
        for (const auto axis : {&Vec2::x, &Vec2::y}) {
            const float at = point.*axis;
            // In a border, the distance from the outer edge is kept, apart from the shrinking,
            // which is undone here.
            if (at <= middle.min.*axis) {
                place.*axis = (at - rect.min.*axis) / shrink.*axis;
            } else if (at >= middle.max.*axis) {
                place.*axis = art.*axis - (rect.max.*axis - at) / shrink.*axis;
            } else {
                // Reached only strictly between the borders, so the middle has a size to divide
                // by. With art 1 wide, borders of 0.2 and a rectangle from 0 to 3, the point at
                // 1.5 lands at 0.2 + 1.3 * 0.6 / 2.6 = 0.5.
                const float squeeze = (art.*axis - near.*axis - far.*axis) / middle.Size().*axis;
                place.*axis = near.*axis + (at - middle.min.*axis) * squeeze;
            }
        }
        // As a share of the picture's size, from 0 to 1.
        perforation.places.push_back(place / art);
    }
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) {
        return;
    }
    const Rect rect = Rect::Around({}, Size());
    const std::vector<Affine> holes = masked ? Holes() : std::vector<Affine>{};
    if (!holes.empty()) {
        const auto isSame = [](const Affine& a, const Affine& b) {
            return Distance(a.origin, b.origin) + Distance(a.xAxis, b.xAxis) < SameHoleTolerance;
        };
        // Compared with the holes the mesh was built from, not with those of the last frame, so
        // slow movement adds up until it passes the tolerance.
        if (rect != perforation.rect || !std::ranges::equal(holes, perforation.holes, isSame)) {
            // Assigning a new value also empties the points, places and triangles of the old mesh.
            perforation = {rect, holes};
            Perforate(rect, holes, perforation.points, perforation.triangles);
            MapOntoPicture();
        }
        const Vec2 stretch = sprite.IsSliced() ? Vec2::All(1 / ArtUnitsPerWorldUnit) : rect.Size() / sprite.Size();
        painter.Mesh(sprite, rect, stretch, color, perforation.points, perforation.places, perforation.triangles);
    } else if (sprite.IsSliced()) {
        painter.Sliced(sprite, rect, color, 1 / ArtUnitsPerWorldUnit);
    } else {
        painter.Quad(sprite, rect, color);
    }
}

// The masks that count are those under the nearest object, from this one upwards, that has a
// sorting group. Without such a group there are no holes.
std::vector<Affine> SpriteRenderer::Holes() const {
    const Object* group = &Root();
    while (group && !group->sortingGroup) {
        group = group->Parent();
    }
    std::vector<Affine> holes;
    if (!group) {
        return holes;
    }
    const Affine toLocal = Root().WorldMatrix().Inverse();
    for (const SpriteMask* mask : group->GetAllInChildren<SpriteMask>(false)) {
        if (mask->IsRunning()) {
            // Read from right to left: the unit circle grows to the mask's radius, goes to the
            // world, then into this sprite's units.
            holes.push_back(toLocal * mask->Root().WorldMatrix() * Affine::Of({}, 0, Vec2::All(mask->radius)));
        }
    }
    return holes;
}

}  // namespace Engine
