/*
 * Checks shape parts and cuts polygon outlines into convex pieces that run counter-clockwise, then
 * moves and measures the result. The constructor sends each outline through ConvexPieces, which
 * drops flat corners, rejects bad outlines, settles the winding, cuts triangles and merges them
 * again while they stay convex and small. Containment, distance and area all rely on that winding,
 * so Transformed has to restore it after a mirroring.
 */
#include "Engine/Physics/Physics.h"

#include <limits>

namespace Engine {
namespace {
using Points = std::vector<Vec2>;

// Joined refuses a merge that would exceed this, which bounds the pieces; the outlines may have
// more corners.
constexpr std::size_t MaxCorners = 8;
/// Corners nearer than this to each other, or to the line between their neighbours, are no corners.
constexpr float Tolerance = 1e-3f;

// Wraps past the end, so callers reach the corner before `index` with `index + size - 1` and never
// go below zero in unsigned arithmetic. The list must not be empty.
Vec2 Corner(const Points& points, std::size_t index) {
    return points[index % points.size()];
}

// Positive for counter-clockwise outlines and negative for clockwise ones. The corners (0,0),
// (2,0), (2,1), (0,1) give cross products 0, 2, 2 and 0, so the area is 4 / 2 = 2.
float SignedArea(const Points& points) {
    float twice = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        twice += Cross(points[index], Corner(points, index + 1));
    }
    return twice / 2;
}

/// How far the corner sticks out beyond its neighbours; negative at a dent.
float Bulge(const Points& points, std::size_t index) {
    const Vec2 before = Corner(points, index + points.size() - 1);
    // Normalizing the base turns the cross product into a distance from the line between the
    // neighbours, which can be compared with Tolerance. The sign holds for counter-clockwise
    // points; clockwise ones flip it.
    return Cross(points[index] - before, (Corner(points, index + 1) - before).Normalized());
}

Points WithoutFlatCorners(Points points) {
    for (std::size_t index = 0; index < points.size() && points.size() >= 3;) {
        // The winding is not settled yet when an outline first comes here, so the sign is ignored.
        // A repeated point has no bulge either and goes the same way.
        if (std::abs(Bulge(points, index)) < Tolerance) {
            points.erase(points.begin() + index);
            // Removing a corner changes the bulge of its neighbours, including ones already
            // passed, so the search starts over.
            index = 0;
        } else {
            ++index;
        }
    }
    return points;
}

bool CrossesItself(const Points& points) {
    const auto separates = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return Cross(b - a, c - a) * Cross(b - a, d - a) < 0; };
    for (std::size_t first = 0; first < points.size(); ++first) {
        // Starts two edges on because adjacent edges share a corner. The last and first edges
        // share one too, but there a product is zero and the strict comparison does not count it.
        for (std::size_t second = first + 2; second < points.size(); ++second) {
            const Vec2 a = points[first], b = Corner(points, first + 1), c = points[second],
                       d = Corner(points, second + 1);
            if (separates(a, b, c, d) && separates(c, d, a, b)) {
                return true;
            }
        }
    }
    return false;
}

bool ConvexContains(const Points& convex, Vec2 point) {
    for (std::size_t index = 0; index < convex.size(); ++index) {
        // Points exactly on an edge give zero and count as inside. The corners must run
        // counter-clockwise.
        if (Cross(Corner(convex, index + 1) - convex[index], point - convex[index]) < 0) {
            return false;
        }
    }
    return true;
}

bool IsConvex(const Points& points) {
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Dents shallower than Tolerance pass, so rounding along a nearly straight seam does not
        // prevent a merge.
        if (Bulge(points, index) < -Tolerance) {
            return false;
        }
    }
    return true;
}

/// Cuts off the ear with the shortest base each time, which avoids slivers.
std::vector<Points> Triangulate(Points points) {
    std::vector<Points> triangles;
    while (points.size() >= 3) {
        const auto ear = [&](std::size_t index) {
            return Points{Corner(points, index + points.size() - 1), points[index], Corner(points, index + 1)};
        };
        std::optional<std::size_t> best;
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Points triangle = ear(index);
            const auto intrudes = [&](Vec2 point) {
                // The triangle's own corners lie on its boundary and would count as contained, so
                // they are left out by value.
                return std::ranges::count(triangle, point) == 0 && ConvexContains(triangle, point);
            };
            // A corner is an ear when it sticks out and no other corner lies in its triangle; a
            // dent would give a triangle outside the outline.
            if (Bulge(points, index) > 0 && std::ranges::none_of(points, intrudes) &&
                (!best || Distance(triangle[0], triangle[2]) < Distance(ear(*best)[0], ear(*best)[2]))) {
                best = index;
            }
        }
        if (!best) {
            break;
        }
        triangles.push_back(ear(*best));
        points.erase(points.begin() + *best);
    }
    return triangles;
}

/// The two as one piece, when they share an edge and that piece is convex and small enough.
std::optional<Points> Joined(const Points& first, const Points& second) {
    for (std::size_t a = 0; a < first.size(); ++a) {
        for (std::size_t b = 0; b < second.size(); ++b) {
            // Both pieces run counter-clockwise, so a shared edge is traversed in opposite
            // directions. Exact comparison works because the corners are unaltered copies of the
            // outline's points.
            if (first[a] != Corner(second, b + 1) || Corner(first, a + 1) != second[b]) {
                continue;
            }
            Points joined;
            // Each walk leaves out one end of the shared edge, which the other walk supplies. Two
            // triangles therefore give 3 + 3 - 2 = 4 corners.
            for (std::size_t step = 1; step < first.size(); ++step) {
                joined.push_back(Corner(first, a + step));
            }
            for (std::size_t step = 1; step < second.size(); ++step) {
                joined.push_back(Corner(second, b + step));
            }
            if (joined.size() <= MaxCorners && IsConvex(joined)) {
                return joined;
            }
        }
    }
    return std::nullopt;
}

std::vector<Points> ConvexPieces(const Points& outline) {
    // The sum is not finite if either coordinate is infinite or NaN. This has to come first,
    // because comparisons with NaN are false and the later checks would let it through.
    if (std::ranges::any_of(outline, [](Vec2 point) { return !std::isfinite(point.x + point.y); })) {
        Fail("a polygon has a point that is not a number");
    }
    Points points = WithoutFlatCorners(outline);
    if (CrossesItself(points)) {
        Fail("a polygon crosses itself");
    }
    // Dropping flat corners can leave two points, as it does for an outline that is a straight
    // line.
    if (points.size() < 3 || std::abs(SignedArea(points)) < Tolerance) {
        Fail("a polygon has no area");
    }
    // Triangulate and Joined expect counter-clockwise corners.
    if (SignedArea(points) < 0) {
        std::ranges::reverse(points);
    }
    std::vector<Points> pieces = Triangulate(points);
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        for (std::size_t second = first + 1; second < pieces.size(); ++second) {
            if (const std::optional<Points> joined = Joined(pieces[first], pieces[second])) {
                pieces[first] = *joined;
                pieces.erase(pieces.begin() + second);
                // The increment brings this back to `first + 1`, so the grown piece is tried again
                // with pieces that did not fit it before.
                second = first;
            }
        }
    }
    return pieces;
}

}  // namespace

Polygon Polygon::Box(Vec2 size, Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    return {{box.min, box.At(Anchor::BottomRight), box.max, box.At(Anchor::TopLeft)}};
}

Shape::Shape(const std::vector<std::variant<Circle, Polygon>>& parts) {
    for (const auto& part : parts) {
        if (const auto* circle = std::get_if<Circle>(&part)) {
            // Written as a negation so that a NaN radius is rejected too.
            if (!(circle->radius > 0) || !std::isfinite(circle->radius + circle->centre.x + circle->centre.y)) {
                Fail("a circle needs a positive radius and a finite centre");
            }
            circles.push_back(*circle);
            continue;
        }
        outlines.push_back(std::get<Polygon>(part));
        for (const Points& piece : ConvexPieces(outlines.back().points)) {
            // Merging can leave corners in the middle of a straight side. They are removed here,
            // and a piece too thin to keep three corners is dropped.
            if (Points corners = WithoutFlatCorners(piece); corners.size() >= 3) {
                pieces.push_back({std::move(corners)});
            }
        }
    }
    if (circles.empty() && pieces.empty()) {
        Fail("a shape has no parts");
    }
}

// Works on a copy without repeating the constructor's checks or the cutting, since an affine map
// keeps convex pieces convex.
Shape Shape::Transformed(const Affine& transform) const {
    Shape moved = *this;
    for (Circle& circle : moved.circles) {
        circle = {circle.radius * std::max(transform.xAxis.Length(), transform.yAxis.Length()),
                  transform * circle.centre};
    }
    for (std::vector<Polygon>* polygons : {&moved.pieces, &moved.outlines}) {
        for (Polygon& polygon : *polygons) {
            for (Vec2& point : polygon.points) {
                point = transform * point;
            }
            // A negative determinant means mirroring, which turns counter-clockwise corners
            // clockwise. Reversing them keeps the pieces valid and the outlines in the winding
            // they were given.
            if (Cross(transform.xAxis, transform.yAxis) < 0) {
                std::ranges::reverse(polygon.points);
            }
        }
    }
    return moved;
}

float Shape::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Circle& circle : circles) {
        nearest = std::min(nearest, Distance(point, circle.centre) - circle.radius);
    }
    for (const auto& [corners] : pieces) {
        // Must come before the edge distances, which are positive inside a piece as well.
        if (ConvexContains(corners, point)) {
            return 0;
        }
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 edge = Corner(corners, index + 1) - corners[index];
            const Vec2 offset = point - corners[index];
            // Clamping keeps the nearest point on the edge. For edge (4,0) and offset (6,3), 24 /
            // 16 = 1.5 becomes 1, so the distance is measured to (4,0) and not to (6,0).
            nearest = std::min(nearest, Distance(offset, edge * Clamp01(Dot(offset, edge) / Dot(edge, edge))));
        }
    }
    // Inside a circle the distance is negative, which becomes 0 here.
    return std::max(nearest, 0.0f);
}

float Shape::Area() const {
    float area = 0;
    for (const Circle& circle : circles) {
        area += Pi * circle.radius * circle.radius;
    }
    for (const Polygon& piece : pieces) {
        // Positive for each piece because Transformed restores the winding, so nothing is
        // subtracted.
        area += SignedArea(piece.points);
    }
    return area;
}

}  // namespace Engine
