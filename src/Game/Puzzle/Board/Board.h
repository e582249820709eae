#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/Prelude.h"

/// The wooden board behind the holes, in the player's skin.
class Board final : public Component {
public:
    /// The equipped skin, or the plain board.
    static Engine::Sprite Picture();

    void Layout();
    void OnEnable() override;
};
