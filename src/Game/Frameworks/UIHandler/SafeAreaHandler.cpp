#include "Game/Frameworks/UIHandler/SafeAreaHandler.h"

#include "Engine/UI/Canvas.h"
#include "Platform/Host.h"

void SafeAreaHandler::OnEnable() {
    SetView();
}

void SafeAreaHandler::SetView() {
    const Platform::PixelRect safe = Platform::Screen().SafeArea();
    const Vec2 screen = Engine::ScreenSize();
    const Vec2 bottomLeft{static_cast<float>(safe.x), screen.y - static_cast<float>(safe.y + safe.height)};
    const Vec2 topRight{static_cast<float>(safe.x + safe.width),
                        lockMaxY ? screen.y : screen.y - static_cast<float>(safe.y)};
    // The lift is an inset, not an anchor, so that it stays true when the window is resized.
    Root().Stretch({.bottom = offsetForAd ? AdOffset : 0});
    Root().anchorMin = bottomLeft / screen;
    Root().anchorMax = topRight / screen;
}
