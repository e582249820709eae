#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Prelude.h"

// Each pass's calendar. What an ending season owes is paid and marked as claimed in one save before any screen shows
// it, so a change that is cut short is simply finished by the next one.

/// Starts a season of the season pass in each quarter.
class SeasonPassHandler final : public Component {
public:
    static inline const ConfigValue UnlockLevel{"SeasonPassUnlockLevel"};

    /// Does nothing while the season goes on, or while another change runs.
    static Task<> CreateSeason();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool isChanging = false;

    void Create();
};

/// Starts a season of the mission in each month.
class SeasonMissionHandler final : public Component {
public:
    static inline const ConfigValue UnlockLevel{"SeasonPassUnlockLevel"};

    /// Does nothing while the season goes on, or while another change runs.
    static Task<> CreateSeason();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool isChanging = false;

    void Create();
};

/// Starts and ends the event pass by its switch, each time the home scene loads.
class EventPassHandler final : public Component {
public:
    static inline const ConfigValue UnlockLevel{"EventUnlockLevel"};
    /// The player property that is 1 once the event has been explained.
    static constexpr auto TutorialProperty = "EventPassTutorial";

    static bool IsIntroduced();
    static void CreateSeason();

    void OnStart() override { FollowSwitch().Forget(); }

private:
    Task<> FollowSwitch();
    static Task<> EndEvent();
};
