/*
 * Moves the main camera relative to the size and place it had at creation. The gradual moves step
 * once a frame and finish through the immediate setters. Zoom and pan have separate cancellation
 * sources, so one can be replaced while the other runs on.
 */
#include "Game/Puzzle/Board/CameraController.h"

namespace {
constexpr float CloseRatio = 0.01f;
/// A pan slows to a steady creep within this distance, and ends within the next.
constexpr float CreepDistance = 0.2f;
constexpr float CreepPerFrame = 0.02f;
}  // namespace

void CameraController::OnCreate() {
    Instance = this;
    cam = Engine::Camera::Main();
    defaultSize = cam->size;
    defaultPosition = cam->Root().anchoredPosition;
}

void CameraController::SetSize(float ratio) {
    zooming.Cancel();
    cam->size = defaultSize * ratio;
}

void CameraController::SetPosition(Vec2 offset) {
    panning.Cancel();
    cam->Root().At(defaultPosition + offset);
}

Task<> CameraController::LerpSize(float ratio, float lerp, CancellationToken cancellation) {
    const CancellationToken replaced = zooming.Restart();
    // With a lerp of 0.5, a gap of 1 halves each frame and is below 0.01 after seven. The last bit
    // is then set exactly.
    while (std::abs(GetSizeRatio() - ratio) >= CloseRatio) {
        cam->size = defaultSize * Engine::Lerp(GetSizeRatio(), ratio, Engine::Clamp01(lerp));
        co_await NextFrame(cancellation);
        // A newer move now owns the camera, so this one leaves without its final set.
        if (replaced.IsCancelled() || IsDestroyed()) {
            co_return;
        }
    }
    SetSize(ratio);
}

Task<> CameraController::LerpPosition(Vec2 destination, float lerp, CancellationToken cancellation) {
    const CancellationToken replaced = panning.Restart();
    while (Distance(GetPosition(), destination) > CreepPerFrame) {
        const Vec2 from = GetPosition();
        // A pure lerp would crawl at the end. From 0.2 away, fixed steps of 0.02 take about nine
        // frames.
        cam->Root().At(defaultPosition + (Distance(from, destination) > CreepDistance
                                              ? Lerp(from, destination, Engine::Clamp01(lerp))
                                              : MoveTowards(from, destination, CreepPerFrame)));
        co_await NextFrame(cancellation);
        if (replaced.IsCancelled() || IsDestroyed()) {
            co_return;
        }
    }
    SetPosition(destination);
}
