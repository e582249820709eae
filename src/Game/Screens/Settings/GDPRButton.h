#pragma once

#include "Game/Prelude.h"

/// Makes the button on its object ask for the player's consent again, where it is needed.
class GDPRButton final : public Component {
public:
    Task<> ShowDialog();
    void OnCreate() override;

private:
    std::optional<double> time;  ///< Of the last accepted press.
};
