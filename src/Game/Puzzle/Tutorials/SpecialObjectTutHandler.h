#pragma once

#include "Game/Prelude.h"

/// Explains the special object beside it at the start of the first round in which the player meets its kind.
class SpecialObjectTutHandler final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> OnGameStart();
};
