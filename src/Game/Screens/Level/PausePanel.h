#pragma once

#include "Game/Frameworks/GameConfig/EGameState.h"
#include "Game/Frameworks/UIHandler/Panel.h"

/// Reports the game as paused while its screen is shown, and afterwards as it was before.
class PauseStateHandler final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    EGameState disableState = EGameState::InGame;
};

class PausePanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();
    /// Gives the level up, which costs a life.
    void Home();

    void Deactive() override;

private:
    /// The HUD's buttons below the board would peek out around the offer strip that stands in their place.
    static void ShowHudActions(bool shown);

    ScopeGuard pause;
};
