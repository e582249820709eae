#pragma once

#include "Engine/UI/Label.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Boosters/EGameAction.h"

/// A HUD button that asks for a booster. Its badge shows how many free uses the player has.
class ActionButton final : public Component {
public:
    /// Adds the button, named after its action.
    static ActionButton& Build(Object& parent, Game::EGameAction action);
    static void Action(Game::EGameAction action);

    explicit ActionButton(Game::EGameAction sent) : action(sent) {}

    void OnCreate() override;

private:
    void ShowTokens();

    Game::EGameAction action;
    Ref<Engine::Label> tokenText;
};
