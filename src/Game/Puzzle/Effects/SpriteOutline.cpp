/*
 * Outlines a collider with line renderers. `UpdateOutLine` takes closed paths from `Points`, thins
 * each with `Simplify` and gives each its own child object. `OnDisable` destroys those children
 * through the references kept in `lineRenderers`, so a line missing from that list would outlive
 * the outline.
 */
#include "Game/Puzzle/Effects/SpriteOutline.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Puzzle/Effects/ShapeEdge.h"

#include <cmath>

namespace {
/// Below this product of two edge lengths, a point counts as a corner.
constexpr float DegenerateEdges = 1e-15f;

/// The angle at `point` between the edges to its two neighbours.
float DegreesBetween(Vec2 previous, Vec2 point, Vec2 next) {
    const Vec2 back = previous - point;
    const Vec2 ahead = next - point;
    const float lengths = back.Length() * ahead.Length();
    if (lengths < DegenerateEdges) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1 or -1, where `acos` gives NaN; hence the
    // clamp.
    return std::acos(std::clamp(Engine::Dot(back, ahead) / lengths, -1.0f, 1.0f)) / Engine::RadiansPerDegree;
}

}  // namespace

void SpriteOutline::UpdateOutLine() {
    const auto* picture = Root().Get<Engine::SpriteRenderer>();
    if (!picture) {
        picture = Root().GetInChildren<Engine::SpriteRenderer>(false);
    }
    for (std::vector<Vec2>& path : Points()) {
        auto& line = Root().AddChild("Line").Add<Engine::LineRenderer>();
        line.points = Simplify(std::move(path), tolerance);
        line.loop = true;
        line.color = color;
        line.width = outlineSize;
        line.order = (picture ? picture->order : 0) + 1;
        lineRenderers.emplace_back(line);
    }
}

std::vector<std::vector<Vec2>> SpriteOutline::Points() const {
    std::vector<std::vector<Vec2>> paths;
    const Engine::Collider* collider = GetCollider();
    if (!collider) {
        return paths;
    }
    // Goes from the collider's units to world units, then into this object's, since the lines hang
    // below this object.
    const Engine::Affine toHere = Root().WorldMatrix().Inverse() * collider->Root().WorldMatrix();
    for (std::vector<Vec2>& path : EdgeOf(collider->shape)) {
        for (Vec2& point : path) {
            point = toHere * point;
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Vec2> SpriteOutline::Simplify(std::vector<Vec2> origin, float cornerTolerance) const {
    for (int pass = 0; pass < iteration; ++pass) {
        std::vector<Vec2> corners;
        const std::size_t count = origin.size();
        for (std::size_t index = 0; index < count; ++index) {
            const Vec2 previous = origin[(index + count - 1) % count];
            const Vec2 next = origin[(index + 1) % count];
            // A straight run measures 180 degrees, so the subtraction gives the turn. A circle's
            // corner measures 170 and turns by 10, above the default tolerance of 1, and stays. A
            // point lying on its neighbour measures 0, turns by 180 and stays too.
            if (cornerTolerance < 180 - DegreesBetween(previous, origin[index], next)) {
                corners.push_back(origin[index]);
            }
        }
        // Neighbours are read from the unthinned path throughout a pass; only the next pass sees
        // the new ones.
        origin = std::move(corners);
    }
    return origin;
}

Engine::Collider* SpriteOutline::GetCollider() const {
    for (Engine::Collider* collider : Root().GetAllInChildren<Engine::Collider>(false)) {
        if (collider->IsEnabled()) {
            return collider;
        }
    }
    return nullptr;
}

void SpriteOutline::OnDisable() {
    // The list is emptied before the lines go, so the next enabling starts afresh.
    for (const Ref<Engine::LineRenderer>& line : std::exchange(lineRenderers, {})) {
        if (line) {
            line->Root().Destroy();
        }
    }
}
