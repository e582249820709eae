#pragma once

#include "Game/Puzzle/Tutorials/GameTut.h"

/// Points at a bolt, and once one is lifted, at a free hole.
class NormalGameTut final : public GameTut {
public:
    void SetUp(Game::GameController& controller, Action whenFinished) override;

private:
    Task<> Start();
    void PointAtHole(bool withBolt);
    void Complete() override;
};
