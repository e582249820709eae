/*
 * Works out the game's time from a start time fixed at the first call, the running time and the
 * developer's offset.
 */
#include "Game/DataManagement/TimeManager.h"

#include "Game/Prelude.h"
#include "Platform/Host.h"

namespace {
constexpr auto CheatSecondKey = "CheatSecond";
}

DateTime TimeManager::Now() {
    if (FirstOpenTime.IsZero()) {
        FirstOpenTime = DateTime::DeviceUtcNow().ToLocalTime();
    }
    // The offset is read on each call, so a change applies at once.
    return FirstOpenTime.AddSeconds(Time::Now(Clock::Unscaled) + CheatSecond());
}

int TimeManager::CheatSecond() {
    return Platform::Prefs().GetInt(CheatSecondKey);
}

void TimeManager::SetCheatSecond(int seconds) {
    Platform::Prefs().SetInt(CheatSecondKey, seconds);
}
