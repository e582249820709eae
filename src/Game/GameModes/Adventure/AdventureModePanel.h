#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"

namespace UI {
class StateHandler;
}

/// The map of islands, and the way into the next area.
class AdventureModePanel final : public UI::Panel {
public:
    static void Open();
    /// Leaves the level for the home scene, and opens this there.
    static void OpenAtHome();
    /// Says which main level opens the next area, and offers to play the main mode.
    static void PlayNormal();

    void SetUp();
    void Layout();

private:
    Task<> ShowProgress();

    Ref<Engine::Label> totalUnlockedWorldText;
    Ref<Engine::Label> worldText;
    Ref<Engine::Label> levelText;
    Ref<Engine::Label> buttonLockLevelText;
    Ref<UI::StateHandler> buttons;
};

/// Presents one world's island.
class AdventureNewLevelPanel final : public UI::Panel {
public:
    void SetUp(int world);
    void Layout();

private:
    Task<> ShowIsland(int world);

    Ref<Object> holder;
};
