#pragma once

#include "Game/Prelude.h"

/// Counts the blocks collected in the won rounds of a level. It sits on or below the level's controller.
class BlockCounter final : public Component {
public:
    int totalCollectedBlock = 0;

    void OnCreate() override;
};
