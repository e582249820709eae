#include "Game/Puzzle/Effects/ShapeEdge.h"

namespace {
using Path = std::vector<Vec2>;

/// In the shape's units: points closer than this are one, and so are sides that run this close together.
constexpr float Together = 1e-4f;
/// Pieces of a side shorter than this are rounding, not edge.
constexpr float Crumb = 1e-6f;
/// The sine of the angle below which two sides are taken to run side by side, rather than to cross.
constexpr float Parallel = 1e-3f;
/// Where rounding has lost a sliver of the edge, a path goes on from the nearest piece within this distance.
constexpr float Sliver = 0.01f;

struct Side {
    Vec2 from;
    Vec2 to;
};

/// A part of the shape as a counter-clockwise polygon, with the box around it.
struct Part {
    Path corners;
    Engine::Rect box;
};

/// A little larger than the points reach, so that what touches them counts as within.
Engine::Rect BoxAround(std::span<const Vec2> points) {
    Vec2 low = points.front(), high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low - Vec2::All(Together), high + Vec2::All(Together)};
}

Part PartOf(Path corners) {
    const Engine::Rect box = BoxAround(corners);
    return {std::move(corners), box};
}

bool Overlap(const Engine::Rect& one, const Engine::Rect& other) {
    return one.min.x <= other.max.x && other.min.x <= one.max.x && one.min.y <= other.max.y && other.min.y <= one.max.y;
}

Path CounterClockwise(Path points) {
    float doubleArea = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        doubleArea += Engine::Cross(points[index], points[(index + 1) % points.size()]);
    }
    if (doubleArea < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

/// Its sides touch the circle, so that whatever meets the circle's edge meets the polygon's.
Path Around(const Engine::Circle& circle) {
    const float reach = circle.radius / std::cos(Engine::Pi / CircleCorners);
    Path corners;
    for (int corner = 0; corner < CircleCorners; ++corner) {
        corners.push_back(circle.centre + Vec2{reach, 0}.Rotated(360.0f * static_cast<float>(corner) / CircleCorners));
    }
    return corners;
}

Side SideOf(const Path& polygon, std::size_t index) {
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

float DistanceToSide(Vec2 point, Side side) {
    const Vec2 along = side.to - side.from;
    const float squared = Engine::Dot(along, along);
    const float t = squared > 0 ? Engine::Clamp01(Engine::Dot(point - side.from, along) / squared) : 0;
    return Engine::Distance(point, side.from + along * t);
}

bool Encloses(const Path& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const auto [from, to] = SideOf(polygon, index);
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            inside = !inside;
        }
    }
    return inside;
}

/// Where along `side`, from 0 to 1, the sides of `other` cross it or begin or end on it.
void AddCuts(Side side, const Path& other, std::vector<float>& cuts) {
    const Vec2 along = side.to - side.from;
    const float length = along.Length();
    for (std::size_t index = 0; index < other.size(); ++index) {
        const auto [from, to] = SideOf(other, index);
        const Vec2 across = to - from;
        const float turn = Engine::Cross(along, across);
        if (std::abs(turn) > Parallel * length * across.Length()) {
            const float t = Engine::Cross(from - side.from, across) / turn;
            const float u = Engine::Cross(from - side.from, along) / turn;
            if (t > 0 && t < 1 && u >= 0 && u <= 1) {
                cuts.push_back(t);
            }
        } else if (std::abs(Engine::Cross(from - side.from, along)) < Together * length) {
            for (const Vec2 end : {from, to}) {
                cuts.push_back(Engine::Dot(end - side.from, along) / (length * length));
            }
        }
    }
}

/// Whether the piece of a side of polygon `own`, which runs along `direction` through `middle`, is on the edge. Of two
/// sides that run together the same way the first polygon's is kept; two that run together opposite ways are a seam.
bool IsOnEdge(const std::vector<Part>& parts, std::size_t own, Vec2 middle, Vec2 direction) {
    for (std::size_t other = 0; other < parts.size(); ++other) {
        if (other == own || !parts[other].box.Contains(middle)) {
            continue;
        }
        const Path& polygon = parts[other].corners;
        bool isAlong = false;
        for (std::size_t index = 0; index < polygon.size() && !isAlong; ++index) {
            const Side side = SideOf(polygon, index);
            const Vec2 way = side.to - side.from;
            if (DistanceToSide(middle, side) < Together &&
                std::abs(Engine::Cross(way.Normalized(), direction.Normalized())) < Parallel) {
                isAlong = true;
                if (Engine::Dot(way, direction) < 0 || other < own) {
                    return false;
                }
            }
        }
        if (!isAlong && Encloses(polygon, middle)) {
            return false;
        }
    }
    return true;
}

/// Joins the pieces end to start into closed paths. One that cannot be closed is no edge, and is left out.
std::vector<Path> Chain(const std::vector<Side>& sides) {
    std::vector<Path> paths;
    std::vector<bool> used(sides.size(), false);
    for (std::size_t first = 0; first < sides.size(); ++first) {
        if (used[first]) {
            continue;
        }
        used[first] = true;
        Path path{sides[first].from};
        Vec2 end = sides[first].to;
        std::size_t last = first;
        for (;;) {
            std::optional<std::size_t> next;
            float gap = Sliver;
            // Most pieces go on from where the one before them ends.
            const std::size_t after = last + 1;
            if (after < sides.size() && !used[after] && sides[after].from == end) {
                next = after;
                gap = 0;
            }
            for (std::size_t index = 0; index < sides.size() && gap > 0; ++index) {
                if (!used[index] && Engine::Distance(sides[index].from, end) < gap) {
                    next = index;
                    gap = Engine::Distance(sides[index].from, end);
                }
            }
            const float home = Engine::Distance(end, path.front());
            if (path.size() >= 3 && home < Sliver && (!next || home <= gap)) {
                paths.push_back(std::move(path));
                break;
            }
            if (!next) {
                break;
            }
            used[*next] = true;
            last = *next;
            path.push_back(sides[*next].from);
            end = sides[*next].to;
        }
    }
    return paths;
}

}  // namespace

std::vector<std::vector<Vec2>> EdgeOf(const Engine::Shape& shape) {
    std::vector<Part> parts;
    for (const Engine::Polygon& polygon : shape.outlines) {
        parts.push_back(PartOf(CounterClockwise(polygon.points)));
    }
    for (const Engine::Circle& circle : shape.circles) {
        parts.push_back(PartOf(Around(circle)));
    }
    std::vector<Side> edge;
    for (std::size_t own = 0; own < parts.size(); ++own) {
        for (std::size_t index = 0; index < parts[own].corners.size(); ++index) {
            const Side side = SideOf(parts[own].corners, index);
            const std::array ends{side.from, side.to};
            const Engine::Rect reach = BoxAround(ends);
            std::vector<float> cuts{0, 1};
            for (std::size_t other = 0; other < parts.size(); ++other) {
                if (other != own && Overlap(reach, parts[other].box)) {
                    AddCuts(side, parts[other].corners, cuts);
                }
            }
            std::ranges::sort(cuts);
            const Vec2 along = side.to - side.from;
            for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
                const float from = std::max(cuts[cut], 0.0f), to = std::min(cuts[cut + 1], 1.0f);
                if ((to - from) * along.Length() > Crumb &&
                    IsOnEdge(parts, own, side.from + along * ((from + to) / 2), along)) {
                    edge.push_back({side.from + along * from, side.from + along * to});
                }
            }
        }
    }
    return Chain(edge);
}
