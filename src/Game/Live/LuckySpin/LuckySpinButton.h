#pragma once

#include "Game/Screens/Home/GameFunctionButton.h"

/// Hands out the ticket of a level mark that has been passed, and opens the wheel.
class LuckySpinButton final : public GameFunctionButton {
public:
    void Layout(const Look::ButtonWidget& widget);
    /// What a tap on it does, which is nothing once every mark has been handed out. A notice that it is too early
    /// points at `tapped`.
    static void Offer(Object& tapped);

private:
    bool IsAvailable() override { return true; }
    void OnSelected() override { Offer(Root()); }
    static void StartLuckySpin();
};

namespace LuckySpin {
void Register();
}
