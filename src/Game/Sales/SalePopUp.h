#pragma once

#include "Game/Prelude.h"

/// An offer card on the level's banner. The game stands still while its purchase runs.
class SalePopUp final : public Component {
public:
    /// Shows, below `holder`, the first of the named cards that suits the player. False when none does.
    static bool SetPack(Object& holder, const std::vector<std::string>& packIds);

    void OnCreate() override;
    void OnDisable() override { frozen.Release(); }

private:
    ScopeGuard frozen;
};
