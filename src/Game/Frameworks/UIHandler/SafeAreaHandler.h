#pragma once

#include "Game/Prelude.h"

/// Fits its object to the part of the screen that neither a notch nor the banner advertisement covers.
class SafeAreaHandler final : public Component {
public:
    static constexpr float AdOffset = 200;  ///< Canvas units that the banner takes.

    bool offsetForAd = true;
    bool lockMaxY = false;  ///< Keeps the top edge at the top of the screen.

    void SetView();
    void OnUpdated(bool /*isAd*/) { SetView(); }

    void OnEnable() override;
    void OnDisable() override;
};
