#pragma once

#include "Engine/UI/Image.h"
#include "Game/Prelude.h"

/// The picture behind the board and the screens: the background that the player has equipped.
class GameBackGround final : public Component {
public:
    void Layout();
    void OnEnable() override { FollowInventory().Forget(); }

private:
    Task<> FollowInventory();

    Ref<Engine::Image> picture;
};
