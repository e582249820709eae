/*
 * Lays the canvas over the camera's view: sized in canvas units, then scaled until `Width` units
 * span it.
 */
#include "Engine/UI/Canvas.h"

namespace Engine {

void Canvas::Fit() {
    const Rect view = camera ? camera->View() : Camera::MainView();
    Object& root = Root();
    root.sortingGroup = order;
    root.sizeDelta = ScreenSize() / ScaleFactor();
    root.localScale = Vec2::All(view.Size().x / Width);
    root.SetPosition(view.Centre());
}

}  // namespace Engine
