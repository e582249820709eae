#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/Prelude.h"

/// Gives the canvas on its object the main camera each time it is enabled.
class CanvasCamera final : public Component {
public:
    void OnEnable() override;
};

/// Shows one of its sprites, picked anew each time it is enabled, on its object's image.
class ImageSpriteSwitcher final : public Component {
public:
    std::vector<std::string> sprites;

    void OnEnable() override;
    void OnDisable() override;
};

namespace Game {

/// Turns the presses on its object's `TapArea` into events, among them a click for a short press.
class ObjectClickListenner final : public Component {
public:
    Event<> onClick;
    Event<> onMouseDown;
    Event<> onMouseUp;
    Event<> onDrag;

    void OnCreate() override;

private:
    double time = 0;  ///< Game time of the last press.
};

namespace ScreenCapture {
/// A picture of the screen as it is now.
Engine::Sprite Capture();
}  // namespace ScreenCapture

}  // namespace Game
