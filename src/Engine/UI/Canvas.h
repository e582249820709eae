#pragma once

#include "Engine/Graphics/Camera.h"

namespace Engine {

/// Makes its object a rectangle that covers the camera's view and is `Width` canvas units wide. A canvas hangs in the
/// world, so the position of a screen element can be handed to anything on the board, and the other way round.
class Canvas final : public Component {
public:
    static constexpr float Width = 1080;

    explicit Canvas(int sortingOrder) : order(sortingOrder) {}

    Ref<Camera> camera;  ///< The main camera stands in while this is empty.

    /// Screen pixels per canvas unit.
    static float ScaleFactor() { return ScreenSize().x / Width; }
    /// Covers the view as it is now. This happens by itself once a frame.
    void Fit();

    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    int order;
};

}  // namespace Engine
