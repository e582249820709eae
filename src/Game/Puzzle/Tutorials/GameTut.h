#pragma once

#include "Game/Prelude.h"

namespace Game {
class GameController;
}

/// Teaches a mode's first move. It sits on the mode's controller and ends with it.
class GameTut : public Component {
public:
    /// At the start of each round of the first level.
    virtual void SetUp(Game::GameController& controller, Action whenFinished);

protected:
    /// Takes the pointing hand from the pool, hidden. It goes back when the tutorial finishes.
    Task<> FetchHand();
    /// Shows the hand with its fingertip on a point of the board. Does nothing before the hand has been fetched.
    void PointAt(Vec2 position);
    /// Stops listening, hides the hand and reports.
    virtual void Complete();

    Ref<Game::GameController> gameController;
    Ref<Object> handObj;

private:
    Action onFinished;
};

namespace Game::Tutorials {
void Register();
}
