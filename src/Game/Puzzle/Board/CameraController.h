#pragma once

#include "Engine/Graphics/Camera.h"
#include "Game/Prelude.h"

/// Zooms and pans the main camera. Sizes are ratios of the size at the start, and positions are offsets from
/// the place at the start. A new zoom or pan, gradual or not, cancels the one that is running.
class CameraController final : public Component {
public:
    static inline Ref<CameraController> Instance;

    float GetSize() const { return cam->size; }
    float GetSizeRatio() const { return cam->size / defaultSize; }
    void SetSize(float ratio);
    Vec2 GetPosition() const { return cam->Root().anchoredPosition - defaultPosition; }
    void SetPosition(Vec2 offset);

    /// `lerp` is the share of the remaining way that is covered in each frame. A move that is replaced just ends.
    Task<> LerpSize(float ratio, float lerp, CancellationToken cancellation = {});
    Task<> LerpPosition(Vec2 destination, float lerp, CancellationToken cancellation = {});

    static Vec2 GetTouchPoint(Vec2 screenPoint) { return Engine::Camera::ScreenToWorld(screenPoint); }
    static Vec2 GetTouchPoint2(Vec2 viewportPoint) { return Engine::Camera::MainView().At(viewportPoint); }

    void OnCreate() override;

private:
    Ref<Engine::Camera> cam;
    float defaultSize = 1;
    Vec2 defaultPosition;
    CancellationSource zooming;
    CancellationSource panning;
};
