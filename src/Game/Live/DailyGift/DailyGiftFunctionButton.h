/*
 * Declares the home screen button for the daily gift, and its registration.
 */
#pragma once

#include "Game/Screens/Home/GameFunctionButton.h"

class DailyGiftFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override;
};

namespace DailyGift {
void Register();
}
