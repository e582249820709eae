#include "Game/Frameworks/Utilities/SceneHelpers.h"

#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Utilities/Utility.h"

void CanvasCamera::OnEnable() {
    Root().Require<Engine::Canvas>().camera = Engine::Camera::Main();
}

void ImageSpriteSwitcher::OnEnable() {
    Root().Require<Engine::Image>().sprite = ScriptExtension::Random(sprites);
}

void ImageSpriteSwitcher::OnDisable() {
    Root().Require<Engine::Image>().sprite = {};
}

void Game::ObjectClickListenner::OnCreate() {
    constexpr float LongestClickSeconds = 0.2f;
    auto& area = Root().Require<Engine::TapArea>();
    area.onPress.Add(this, [this] {
        time = Time::Now();
        onMouseDown();
    });
    area.onDrag.Add(this, [this] { onDrag(); });
    area.onRelease.Add(this, [this] {
        onMouseUp();
        if (Time::Now() - time < LongestClickSeconds) {
            onClick();
        }
    });
}

Engine::Sprite Game::ScreenCapture::Capture() {
    return Engine::Sprite(Engine::Runtime::Current().Capture());
}
