#pragma once

#include "Game/Puzzle/Boosters/Booster.h"

// The boosters that act on the pieces of the running round.
namespace Game {

/// Changes nothing on the board: buying it only marks the round's hint as owned.
class HintBooster final : public Booster {
public:
    Task<> Trigger() override { return {}; }
};

class UndoBooster final : public Booster {
public:
    /// Whether the round has a move to take back.
    static bool IsAvailable(const GameController& level);

    Task<> Trigger() override;
};

class UnscrewBooster final : public Booster {
public:
    Task<> Trigger() override;
};

class HammerBooster final : public Booster {
public:
    Task<> Trigger() override;
};

void RegisterBoardBoosterEffects();

}  // namespace Game
