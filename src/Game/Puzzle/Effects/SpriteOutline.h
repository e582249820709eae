#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

/// While it is enabled, draws a line along the edge of the first running collider on or below its object, just over the
/// object's picture: around the whole of its polygons and circles, and nothing inside. A disc is rimmed like the rest.
class SpriteOutline final : public Component {
public:
    SpriteOutline() = default;
    SpriteOutline(Color lineColor, float width) : color(lineColor), outlineSize(width) {}

    Color color;
    float outlineSize = 0.06f;  ///< World units across.
    int iteration = 1;          ///< Passes of `Simplify`.
    float tolerance = 1;        ///< Degrees: a point whose edges turn by no more than this is dropped.

    void UpdateOutLine();
    /// The collider's edge, in this object's units: one path around each separate part and each hole.
    std::vector<std::vector<Vec2>> Points() const;
    /// Keeps the corners of a closed outline, `iteration` times over.
    std::vector<Vec2> Simplify(std::vector<Vec2> origin, float cornerTolerance) const;
    Engine::Collider* GetCollider() const;

    void OnEnable() override { UpdateOutLine(); }
    void OnDisable() override;

private:
    std::vector<Ref<Engine::LineRenderer>> lineRenderers;
};
