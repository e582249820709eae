#pragma once

#include "Game/Prelude.h"

// Screens and boosters only name what the player did, on the bus. These turn that into analytics events.
namespace Tracking {

/// "PlayClick": a booster was asked for.
class ButtonClickTracker final : public Component {
public:
    void OnCreate() override;
};

/// "PlayTime": a level or round was left.
class PlayTimeTracker final : public Component {
public:
    void OnCreate() override;
};

/// "PlayBooster": a booster was paid for.
class PlayBoosterTracker final : public Component {
public:
    void OnCreate() override;
};

/// "Replay": the coin offer was answered.
class ReplayCoinOfferTracker final : public Component {
public:
    void OnCreate() override;
};

/// "HomeClick": a button of the home screen was pressed.
class HomeClickTracker final : public Component {
public:
    void OnCreate() override;
};

}  // namespace Tracking

/// Reports each press of the button on its object by the object's name.
class HomeButtonClickTracker final : public Component {
public:
    void OnStart() override;
};
