#pragma once

#include "Game/Screens/Common/ObjectActiveHandler.h"
#include "Game/Screens/Home/GameFunctionButton.h"

namespace UI::Group {

/// 1 once every opened adventure level has been played, and 0 before.
class StateCheckAdventureEndGame final : public IStateHandler {
public:
    Task<int> CheckState() override;
};

}  // namespace UI::Group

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
