#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Boosters/EBooster.h"

/// Stands in the HUD's place while a booster waits for the player's pick. Only the booster closes it.
class PickPanel : public UI::Panel {
public:
    void SetUp() { Show(); }
    void Layout(EBooster booster, std::string_view prompt);
};

class HammerPanel final : public PickPanel {};

class UnscrewPanel final : public PickPanel {};
