/*
 * Maps between screen pixels and world points through the main camera's view, whose width follows
 * from `size` and whose height follows from the screen's shape.
 */
#include "Engine/Graphics/Camera.h"

#include "Platform/Host.h"

namespace Engine {
namespace {
Ref<Camera> mainCamera;

Rect ViewAround(Vec2 centre, float size) {
    // Size 5 gives a width of 5.625; a 1080 by 2400 screen then shows 12.5 units of height.
    const float width = 2 * size * 9 / 16;
    return Rect::Around(centre, ScreenSize() * (width / ScreenSize().x));
}
}  // namespace

Camera* Camera::Main() {
    return mainCamera.Get();
}

Rect Camera::View() const {
    return ViewAround(Root().Position(), size);
}

Rect Camera::MainView() {
    return mainCamera ? mainCamera->View() : ViewAround({}, DefaultSize);
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) {
    return MainView().At(pixels / ScreenSize());
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    const Rect view = MainView();
    return (world - view.min) / view.Size() * ScreenSize();
}

void Camera::OnEnable() {
    mainCamera = this;
}

Vec2 ScreenSize() {
    const auto [width, height] = Platform::Screen().ScreenSize();
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Engine
