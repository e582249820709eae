#pragma once

#include "Game/DataManagement/DateTime.h"

/// The clock behind every date rule: the device's local time, read once and then advanced by real running time, so
/// that setting the device's clock has no effect until the next start.
class TimeManager final {
public:
    /// The same throughout a frame.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// Today as saves hold a day.
    static std::string TodayText() { return Today().ToString(); }
    /// A text that is no date counts as another day.
    static bool IsToday(std::string_view dayText) { return DateTime::Parse(dayText) == Today(); }

    /// The developer's offset, which survives restarts.
    static int CheatSecond();
    static void SetCheatSecond(int seconds);

private:
    static inline DateTime FirstOpenTime;
};
