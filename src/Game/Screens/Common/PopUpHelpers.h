#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Prelude.h"

/// Makes the button on its object close the screen that it is on, and do nothing else.
class PanelCloseButton final : public Component {
public:
    void OnEnable() override;
};

/// Pops its object in each time it is enabled.
class UIPopUpAnimation final : public Component {
public:
    explicit UIPopUpAnimation(float delaySeconds = 0) : delay(delaySeconds) {}

    Engine::Curve curve = Engine::Curve::Rising(Engine::Ease::OutBack, 0.25f);  ///< The scale over game time.
    float delay;

    void OnEnable() override { Play().Forget(); }

private:
    Task<> Play();
};
