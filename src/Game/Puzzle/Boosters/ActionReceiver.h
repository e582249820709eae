#pragma once

#include "Game/Prelude.h"
#include "Game/Puzzle/Boosters/EGameAction.h"

class HoleSpot;

namespace Game {

class GameController;
struct BoosterOffer;

/// Turns each game action into its booster's purchase screen, and a payment into the booster. It sits on or below
/// the level's controller.
class ActionReceiver final : public Component {
public:
    /// `additionalObject` is the locked hole for `UnlockHole`.
    void OnReceiveAction(EGameAction action, Component* additionalObject);

    void OnCreate() override;

private:
    Task<> Sell(const BoosterOffer* offer, Ref<HoleSpot> hole);
    void Run(const BoosterOffer& offer, Ref<HoleSpot> hole);
    std::string HintKey() const;

    Ref<GameController> gameController;
    bool isSelling = false;
};

}  // namespace Game
