#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"

/// Warns of a coming interstitial, and lets the player decline it.
class ForceAdNoticePanel final : public UI::Panel {
public:
    /// Whether the player accepted. Every other way of leaving the notice answers false.
    Task<bool> SetUp();
    void Layout();

    /// Does nothing in the first moments, when a tap was probably meant for the screen before.
    void Continue();
    void CloseWithoutAd() { Close(); }

private:
    double time = 0;  ///< Real time of the set-up.
    bool isAccepted = false;
};
