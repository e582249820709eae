#pragma once

#include "Engine/UI/Image.h"
#include "Game/Prelude.h"

/// The picture behind the board and the screens: the background that the player has equipped.
class GameBackGround final : public Component {
public:
    void Layout();

    void OnEnable() override { FollowInventory().Forget(); }
    void OnDisable() override;

private:
    Task<> FollowInventory();
    void Show(const Engine::Sprite& background);

    Ref<Engine::Image> picture;
};
