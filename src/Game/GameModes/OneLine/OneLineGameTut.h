#pragma once

#include "Game/GameModes/OneLine/Pieces.h"
#include "Game/Puzzle/Tutorials/GameTut.h"

/// Points at the first node, and once one is pressed, drags from there to the second, until a segment is drawn.
class OneLineGameTut final : public GameTut {
public:
    void SetUp(Game::GameController& controller, Action whenFinished) override;

private:
    Task<> Start();
    Task<> Demonstrate(Vec2 from, Vec2 to, CancellationToken token);
    void Complete() override;
    void OnDestroy() override { demonstration.Cancel(); }

    Ref<Game::OneLine::Node> firstNode;
    Ref<Game::OneLine::Node> nextNode;
    CancellationSource demonstration;
};
