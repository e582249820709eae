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
