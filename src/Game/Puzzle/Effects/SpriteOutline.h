#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

/// While it is enabled, draws a line around the polygons of its object's collider.
class SpriteOutline final : public Component {
public:
    Color color;
    float outlineSize = 0.06f;
    int iteration = 1;    ///< Passes of `Simplify`.
    float tolerance = 1;  ///< Degrees: a corner that turns no more than this is dropped.

    void UpdateOutLine();
    std::vector<Vec2> Simplify(std::vector<Vec2> origin) const;
    /// The first running collider on or below its object.
    Engine::Collider* GetCollider() const;

    void OnEnable() override { UpdateOutLine(); }
    void OnDisable() override;

private:
    std::vector<Ref<Engine::LineRenderer>> lineRenderers;
};
