#pragma once

#include "Game/DataManagement/RaceData.h"
#include "Game/Screens/Common/ObjectActiveHandler.h"
#include "Game/Screens/Home/GameFunctionButton.h"

namespace UI::Group {

/// 0 while there is a race to join, run or claim, and 1 otherwise.
class StateCheckSmartRace final : public IStateHandler {
public:
    Task<int> CheckState() override;
};

}  // namespace UI::Group

/// Says how the day's race stands, and leads to its invitation, its track or its result.
class SmartRaceButton final : public GameFunctionButton {
public:
    bool deactiveWhenRaceLock = false;

    /// A strip across the win screen's card, which is there only while a race is.
    static void AddToWinCard(Object& card);

    void Layout(const Look::ButtonWidget& widget);
    /// Shows how the race stands, unless the button shows that already.
    void SetUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsAvailable() override { return true; }
    void OnSelected() override;
    void AddTags(Object& button, Vec2 anchor, Vec2 offset);

    Task<> SetUpSoon();

    Ref<ObjectStateHandler> tags;
    /// The race's state and whether its last race is done, as the tags show them.
    DataManagement::ERaceState lastState = DataManagement::ERaceState::None;
    bool lastRaceDone = false;
};
