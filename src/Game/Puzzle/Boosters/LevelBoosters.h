#pragma once

#include "Game/Puzzle/Boosters/Booster.h"

// The boosters that act on the level flow.
namespace Game {

class BonusTimeBooster final : public Booster {
public:
    Task<> Trigger() override;
};

/// Starts the round again.
class ReplayBooster final : public Booster {
public:
    Task<> Trigger() override;
};

/// Starts the next round; in the last one, wins the level.
class SkipBooster final : public Booster {
public:
    Task<> Trigger() override;
};

class ReplayLevelBooster final : public Booster {
public:
    Task<> Trigger() override;
};

/// Wins the round.
class SkipLevelBooster final : public Booster {
public:
    Task<> Trigger() override;
};

}  // namespace Game
