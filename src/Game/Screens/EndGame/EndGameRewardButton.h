#pragma once

#include "Engine/UI/Label.h"
#include "Game/Look/Widget.h"

/// Offers to multiply a win's rewards for an advertisement.
class EndGameRewardButton final : public Component {
public:
    /// The button is named "Multiply".
    static Look::Widget<EndGameRewardButton> Build(Object& parent);

    int Multiplier = 2;
    Event<int> onSelect;

    void SetRewardMultiplier(int multiplier);
    void SetInteract(bool v);
    void Select() { onSelect(Multiplier); }

private:
    Ref<Engine::Label> caption;
};
