#pragma once

#include "Game/Prelude.h"
#include "Game/Puzzle/Boosters/EBooster.h"

class HoleSpot;

namespace Game {

class GameController;

/// One use of a booster. Once triggered it keeps itself alive until it is done.
class Booster : public Engine::Lifetime {
public:
    /// None for `AdventureReplay`, which only names a price row.
    static std::shared_ptr<Booster> GetBooster(GameController& gameController, EBooster type);

    virtual Task<> Trigger() = 0;

protected:
    Ref<GameController> gameController;
};

class HoleUnlockBooster final : public Booster {
public:
    Ref<HoleSpot> targetHole;

    Task<> Trigger() override;
};

/// Takes a special object off the board.
class ResolveBooster final : public Booster {
public:
    Ref<Object> blockObj;

    Task<> Trigger() override;
};

namespace Boosters {
void Register();
}

}  // namespace Game
