/*
 * Keeps a moment as a count of ticks since the start of year 1, together with a kind that tells
 * UTC from local time. Calendar fields are worked out from the ticks at each call. Parse sends one
 * Scanner through date, time of day and zone in that order; a failure on the way is thrown and
 * ends as an empty result. Changes between UTC and local time ask the device for its offset at a
 * UTC moment.
 */
#include "Game/DataManagement/DateTime.h"

#include "Game/Prelude.h"
#include "Platform/Host.h"
#include "Platform/Text.h"

#include <chrono>

namespace {

namespace chrono = std::chrono;
using Platform::TicksPerSecond;

constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The tick before the first midnight of year 10000.
constexpr std::int64_t LastTick =
    (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() * TicksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    // Division rounds towards zero, which is the right day only because the DateTime constructors
    // keep ticks from being negative.
    return FirstDay + chrono::days(ticks / TicksPerDay);
}

chrono::year_month_day CalendarOf(std::int64_t ticks) {
    return DayOf(ticks);
}

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
    return Platform::ThisDevice().UtcOffsetSeconds(utcTicks) * TicksPerSecond;
}

/// Takes a date text apart from the left, and throws at anything unexpected.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : rest(text) {}

    bool IsDone() const { return rest.empty(); }
    bool Skip(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }
    std::string_view Digits() {
        // If all that is left is digits, the search gives npos and substr takes everything. The
        // result may be empty.
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }
    // value() throws when ParseInt has no result, and Parse turns that into no date.
    int Number() { return ParseInt(Digits()).value(); }
    int NumberAfter(char separator) {
        if (!Skip(separator)) {
            Fail("'{}' expected", separator);
        }
        return Number();
    }

private:
    std::string_view rest;
};

DateTime ScanDate(Scanner& scanner) {
    const int first = scanner.Number();
    // A slash after the first number means month first, as in 03/15/2024, the order ToString
    // writes; otherwise it is year first, as in 2024-03-15.
    if (scanner.Skip('/')) {
        // The day is read in its own statement because the text has it before the year, while the
        // constructor takes the year first.
        const int day = scanner.Number();
        return {scanner.NumberAfter('/'), first, day};
    }
    const int month = scanner.NumberAfter('-');
    return {first, month, scanner.NumberAfter('-')};
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
    const int hour = scanner.Number();
    const int minute = scanner.NumberAfter(':');
    const int second = scanner.Skip(':') ? scanner.Number() : 0;
    // Digits are padded on the right and cut to seven places: ".5" becomes 5000000 and
    // ".123456789" becomes 1234567.
    const int fraction = scanner.Skip('.') ? ParseInt(fmt::format("{:0<7.7}", scanner.Digits())).value() : 0;
    // Going through the DateTime constructor applies its range checks, so 24:00 is refused.
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + TimeSpan(fraction);
}

DateTime ScanZone(Scanner& scanner, DateTime reading) {
    if (scanner.Skip('Z')) {
        return DateTime(reading.Ticks(), DateTimeKind::Utc);
    }
    if (const bool east = scanner.Skip('+'); east || scanner.Skip('-')) {
        const TimeSpan offset = ScanTimeOfDay(scanner);
        // An offset east of UTC is ahead, so it is taken off: 12:00+07:00 is 05:00 UTC, which is
        // then brought to the device's local time.
        return (east ? reading - offset : reading + offset).ToLocalTime();
    }
    return reading;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Reach = static_cast<double>(LastTick);
    // NaN is sorted out first because clamp would let it through, and the clamp comes before
    // rounding because llround has no defined result past 64 bits.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Reach, Reach)));
}

// Counts past either end stop at the first or last tick instead of leaving the calendar.
DateTime::DateTime(std::int64_t count, DateTimeKind timeKind)
    : ticks(std::clamp<std::int64_t>(count, 0, LastTick)), kind(timeKind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // Year and month are tested before DaysInMonth uses them. 29 February passes in 2024 and fails
    // in 2023.
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        Fail("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    }
    ticks = (chrono::sys_days(chrono::year(year) / month / day) - FirstDay).count() * TicksPerDay +
            (hour * 60 + minute) * TicksPerMinute + second * TicksPerSecond;
}

DateTime DateTime::DeviceUtcNow() {
    return DateTime(Platform::ThisDevice().UtcTicks(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        Scanner scanner(Trim(text));
        DateTime moment = ScanDate(scanner);
        if (scanner.Skip('T') || scanner.Skip(' ')) {
            moment = ScanZone(scanner, moment + ScanTimeOfDay(scanner));
        }
        // Text left over, as in "2024-03-15x", makes the whole date invalid.
        return scanner.IsDone() ? std::optional(moment) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks).day()));
}

int DateTime::DayOfWeek() const {
    // Counts from Sunday as 0 to Saturday as 6.
    return static_cast<int>(chrono::weekday(DayOf(ticks)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks % TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so January of year 1 is 12, the lower bound. 31 January 2024
    // plus one month is 24288 + 0 + 1 = 24289, which gives year 2024 and month 2.
    const int sinceYearZero = std::clamp(Year() * 12 + Month() - 1 + months, 12, LastYear * 12 + 11);
    const int year = sinceYearZero / 12;
    const int month = sinceYearZero % 12 + 1;
    // The day is cut to the month's length, so that example ends on 29 February. The calendar
    // constructor starts at midnight and takes no kind, so both are put back here.
    return DateTime(DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).ticks, kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    // Adding the offset to a moment that is already local would count it twice.
    return kind == DateTimeKind::Local ? *this : DateTime(ticks + OffsetTicksAt(ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset is known by UTC moment; the inner guess lands on the right side of a change to or from summer time.
    return kind == DateTimeKind::Utc ? *this
                                     : DateTime(ticks - OffsetTicksAt(ticks - OffsetTicksAt(ticks)), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    // Parts of a second and the kind are not written, so a date read back from this text lacks
    // them.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = ticks % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        // Turns ".5000000" into ".5". The fraction is not zero, so the cut stops before the dot.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateTimeKind::Local) {
        const std::int64_t minutes = (ticks - ToUniversalTime().ticks) / TicksPerMinute;
        // The sign is written apart from the absolute values: -210 minutes gives "-03:30".
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return kind == DateTimeKind::Utc ? text + 'Z' : text;
}
