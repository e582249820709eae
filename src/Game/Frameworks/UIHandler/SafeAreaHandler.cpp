/*
 * Turns the device's safe rectangle into anchors and adds a bottom inset for the banner. The
 * layout is computed on enable and again on each ad state change until the component is disabled.
 */
#include "Game/Frameworks/UIHandler/SafeAreaHandler.h"

#include "Engine/UI/Canvas.h"
#include "Game/Ads/AdService.h"
#include "Platform/Host.h"

using Service::AdService;

void SafeAreaHandler::OnEnable() {
    if (AdService::Instance) {
        AdService::Instance->onAdStateChange.Add(this, &SafeAreaHandler::OnUpdated);
    }
    SetView();
}

void SafeAreaHandler::OnDisable() {
    if (AdService::Instance) {
        AdService::Instance->onAdStateChange.RemoveAll(this);
    }
}

void SafeAreaHandler::SetView() {
    const Platform::PixelRect safe = Platform::Screen().SafeArea();
    const Vec2 screen = Engine::ScreenSize();
    // The safe area counts y from the top, anchors from the bottom. On a screen 2000 high, y 100
    // and height 1800 give a bottom of 2000 - 1900 = 100 and a top of 1900.
    const Vec2 bottomLeft{static_cast<float>(safe.x), screen.y - static_cast<float>(safe.y + safe.height)};
    const Vec2 topRight{static_cast<float>(safe.x + safe.width),
                        lockMaxY ? screen.y : screen.y - static_cast<float>(safe.y)};
    // With no ad service yet, the banner's room is kept.
    const bool isAd = !AdService::Instance || AdService::Instance->IsAd();
    // The lift is an inset, not an anchor, so that it stays true when the window is resized.
    Root().Stretch({.bottom = offsetForAd && isAd ? AdOffset : 0});
    Root().anchorMin = bottomLeft / screen;
    Root().anchorMax = topRight / screen;
}
