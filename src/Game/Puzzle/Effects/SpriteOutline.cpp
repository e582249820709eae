#include "Game/Puzzle/Effects/SpriteOutline.h"

#include "Engine/Graphics/SpriteRenderer.h"

void SpriteOutline::UpdateOutLine() {
    const Engine::Collider* collider = GetCollider();
    if (!collider) {
        return;
    }
    const auto* picture = Root().Get<Engine::SpriteRenderer>();
    for (const Engine::Polygon& path : collider->shape.outlines) {
        auto& line = Root().AddChild("Line").Add<Engine::LineRenderer>();
        line.points = Simplify(path.points);
        line.loop = true;
        line.color = color;
        line.width = outlineSize;
        line.order = (picture ? picture->order : 0) + 1;
        lineRenderers.emplace_back(line);
    }
}

std::vector<Vec2> SpriteOutline::Simplify(std::vector<Vec2> origin) const {
    for (int pass = 0; pass < iteration; ++pass) {
        std::vector<Vec2> corners;
        for (std::size_t index = 0; index < origin.size(); ++index) {
            const Vec2 in = origin[index] - origin[(index + origin.size() - 1) % origin.size()];
            const Vec2 out = origin[(index + 1) % origin.size()] - origin[index];
            if (std::abs(Vec2{Dot(in, out), Cross(in, out)}.Degrees()) > tolerance) {
                corners.push_back(origin[index]);
            }
        }
        origin = std::move(corners);
    }
    return origin;
}

Engine::Collider* SpriteOutline::GetCollider() const {
    const std::vector<Engine::Collider*> colliders = Root().GetAllInChildren<Engine::Collider>(false);
    const auto found = std::ranges::find_if(colliders, &Component::IsEnabled);
    return found == colliders.end() ? nullptr : *found;
}

void SpriteOutline::OnDisable() {
    for (const Ref<Engine::LineRenderer>& line : std::exchange(lineRenderers, {})) {
        if (line) {
            line->Root().Destroy();
        }
    }
}
