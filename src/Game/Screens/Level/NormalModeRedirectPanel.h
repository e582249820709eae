#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Flow/EGameMode.h"

/// Says which main level opens a mode's next pack, and offers to play the main mode.
class NormalModeRedirectPanel final : public UI::Panel {
public:
    /// `answered` is told once whether the player went to play; closing the screen is a no.
    void SetUp(Game::EGameMode gameMode, std::function<void(bool)> answered);
    void Layout();

    void PlayNow();
    void Close() override { Answer(false); }

private:
    Task<> ShowUnlockLevel(Game::EGameMode gameMode);
    void Answer(bool plays);

    std::function<void(bool)> onAction;
    Ref<Engine::Label> text;
    Ref<Engine::Label> playLevelText;
};
