#pragma once

#include "Driver/Driver.h"

/// One row of the table of all screens.
struct ScreenCase {
    /// The screen's name, and after an underscore, if need be, which of its states this is: "ShopPanel_Vip".
    std::string name;
    /// Takes a game that has just started on a fresh phone to where the screen is opening, with real content.
    std::function<void(Drive::Driver&)> open;
    /// The button that leaves it: `Back` for the back key, `Never` for a screen that stays.
    std::string leftBy = Back;

    static constexpr auto Back = "<back>";
    static constexpr auto Never = "<never>";
};

/// Adds rows to the table; define one at namespace scope in each feature's tests. Each row becomes the tests
/// Screens.NAME_16 and Screens.NAME_21, at 9:16 and 9:21: the screen opens, no label overflows, no button lies off
/// the screen or over another (on a HUD, no text either), no text's characters run into a picture of the screen that
/// is not drawn under them, and it can be left.
struct ScreenCases {
    ScreenCases(std::initializer_list<ScreenCase> rows);
};

/// Saves NAME.png in the folder that $TORMELK_SHOTS names, when that is set.
void ShootIfAsked(Drive::Driver& game, const std::string& name);
