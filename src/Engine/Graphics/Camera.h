#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// Looks at the world from its object's position. The one enabled last is the main camera.
class Camera final : public Component {
public:
    static constexpr float DefaultSize = 5;

    /// Half the height of a 9:16 view, in world units. A taller screen sees more above and below, never less across.
    float size = DefaultSize;

    static Camera* Main();
    /// The part of the world that this shows.
    Rect View() const;
    /// What the main camera shows, or a default one at the origin when there is none.
    static Rect MainView();

    /// Screen points are pixels from the bottom left.
    static Vec2 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(Vec2 world);

    void OnEnable() override;
};

/// The screen's size in pixels.
Vec2 ScreenSize();

}  // namespace Engine
