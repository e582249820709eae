/*
 * Chooses a canvas's camera and an image's sprite on enable.
 */
#include "Game/Frameworks/Utilities/SceneHelpers.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Frameworks/Utilities/Utility.h"

void CanvasCamera::OnEnable() {
    Root().Require<Engine::Canvas>().camera = Engine::Camera::Main();
}

void ImageSpriteSwitcher::OnEnable() {
    Root().Require<Engine::Image>().sprite = ScriptExtension::Random(sprites);
}

void ImageSpriteSwitcher::OnDisable() {
    // Lets go of the sprite, so the image does not hold it while disabled.
    Root().Require<Engine::Image>().sprite = {};
}
