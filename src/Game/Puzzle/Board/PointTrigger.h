#pragma once

#include "Game/Prelude.h"

/// Passes on the presses of the tap area on its object, though not in quick succession.
class PointTrigger final : public Component {
public:
    Event<> onTrigger;
    Event<> onOver;
    Event<> onExit;

    void OnCreate() override;

private:
    void OnPress();

    double time = 0;  ///< Of the last trigger.
};
