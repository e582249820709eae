#pragma once

#include "Game/Screens/Home/GameFunctionButton.h"

/// Leads into the next area. It is locked while every opened area has been played.
class AdventureFunctionButton final : public GameFunctionButton {
public:
    /// A strip for the main win screen that names the next area. It shows only while that is open.
    static Look::ButtonWidget AddToWinCard(Object& card);

    void OnEnable() override { Check().Forget(); }

private:
    Task<> Check();
    void OnSelected() override;
    void OnFailed() override;
    bool IsAvailable() override { return true; }

    bool isLastLevel = false;
};
