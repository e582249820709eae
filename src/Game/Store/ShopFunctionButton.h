/*
 * Opens the shop from the home screen, and is available at all times.
 */
#pragma once

#include "Game/Economy/ShopPanel.h"
#include "Game/Screens/Home/GameFunctionButton.h"

class ShopFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override { ShopPanel::Open(); }
};
