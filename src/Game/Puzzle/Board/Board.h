#pragma once

#include "Game/Prelude.h"

/// The wooden board behind the holes, in the player's skin.
class Board final : public Component {
public:
    void Layout();
    void OnEnable() override;
};
