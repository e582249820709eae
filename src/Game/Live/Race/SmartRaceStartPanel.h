#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/StateHandler.h"

/// The invitation: the prizes, and the button that joins.
class SmartRaceStartPanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();
    void Join();
    void SelectLock();

private:
    void SetView();

    Ref<ObjectStateHandler> buttons;
};

/// The racers on the starting line.
class SmartRaceStartBanner final : public UI::Panel {
public:
    /// Shows it for a moment, and then the race.
    static Task<> Play();

    void Layout();
};
