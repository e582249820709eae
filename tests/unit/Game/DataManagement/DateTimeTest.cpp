/*
 * Checks date parsing, calendar arithmetic and the game clock. The parsing test swaps the host's
 * device for one with a fixed zone rule, so the expected offsets do not depend on the machine.
 */
#include "Game/DataManagement/TimeManager.h"
#include "Platform/Host.h"
#include "support/Stage.h"

namespace {

using Dates = Stage;

/// Newfoundland, whose summer time begins on 8 March 2026.
class WesternDevice final : public Platform::Device {
public:
    std::int64_t UtcTicks() const override { return 0; }
    // The offset goes from -3:30 to -2:30 at 05:30 UTC, which is 02:00 in local standard time.
    int UtcOffsetSeconds(std::int64_t utcTicks) const override {
        return utcTicks < DateTime(2026, 3, 8, 5, 30).Ticks() ? -12600 : -9000;
    }
    std::uint64_t RandomSeed() const override { return 0; }
};

TEST_F(Dates, TextsAreReadAndWrittenInTheDevicesZone) {
    // Takes the real device out and puts it back on leaving the test. This must come before the
    // replacement below, which would otherwise destroy it.
    const ScopeGuard restore(
        [real = Platform::Host::Current().device.release()] { Platform::Host::Current().device.reset(real); });
    Platform::Host::Current().device = std::make_unique<WesternDevice>();
    // 10:00 at +07:00 is 03:00 UTC, or 23:30 the day before at -3:30. Fractions are cut, not
    // rounded, after seven digits.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"02/29/2024 23:59:58", "2024-02-29T23:59:58"},
        {"2026-1-5", "2026-01-05T00:00:00"},
        {"2026-01-05T10:00:00.250Z", "2026-01-05T10:00:00.25Z"},
        {"2026-01-05T10:00:00.123456789+07:00", "2026-01-04T23:30:00.1234567-03:30"},
        {"2026-03-08T03:30:00-02:30", "2026-03-08T03:30:00-02:30"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIso(), written);
    }
    for (const char* text : {"", "soon", "02/29/2026", "26/12/2026", "2026-01-05T24:00:00", "2026-01-05T10",
                             "2026-01-05x", "99999999999-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(Dates, ArithmeticFollowsTheCalendarAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), Platform::UnixEpochTicks);
    EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), 6);
    // February has no 31st, so the day is cut to 29 in the leap year 2024.
    EXPECT_EQ(DateTime(2023, 12, 31, 8).AddMonths(2).ToString(), "02/29/2024 08:00:00");
    EXPECT_EQ(DateTime(2026, 1, 1).AddYears(999).Year(), 3025);
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e30).Year(), 9999);
    EXPECT_TRUE(DateTime(2026, 1, 1).AddDays(-1e9).IsZero());
}

TEST_F(Dates, TheGameClockRunsInRealTimeAndIgnoresTheDevicesOnceRead) {
    const DateTime first = TimeManager::Now();
    Time::SetScale(0);
    driver.SkipTime(86400);
    driver.Wait(1);
    TimeManager::SetCheatSecond(7200);
    // The cheat's 7200 s plus the 1 s waited; the skipped 86400 s leave no mark.
    EXPECT_NEAR((TimeManager::Now() - first).TotalSeconds(), 7201, 0.02);
}

}  // namespace
