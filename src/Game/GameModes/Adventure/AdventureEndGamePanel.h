#pragma once

#include "Game/Screens/EndGame/WinPanel.h"

/// The win screen of an area. It leads on to the next one, or to the main mode while that is locked.
class AdventureEndGamePanel final : public WinPanel {
public:
    void Layout();
    void OnCreate() override { ShowProgress().Forget(); }

private:
    Task<std::optional<int>> ChooseMultiplier() override { co_return RollMultiplier(); }
    void OnShowReward() override;
    Task<> ShowProgress();
    void PlayNormalMode();

    Ref<Engine::Label> keyText;
    Ref<Engine::Label> nextLevelText;
    Ref<Engine::Label> lockText;
    Ref<Object> wayOn;  ///< Holds the button that is shown, of the next area's and the main mode's.
};
