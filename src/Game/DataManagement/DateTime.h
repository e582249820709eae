#pragma once

#include "Platform/Device.h"

#include <compare>
#include <optional>
#include <string>

/// A length of time, in ticks of 100 ns.
class TimeSpan final {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t count) : ticks(count) {}

    /// These stop at about ten thousand years, the reach of the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t Ticks() const { return ticks; }
    double TotalSeconds() const { return static_cast<double>(ticks) / Platform::TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }

    // The whole parts, as a clock shows them.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }

private:
    std::int64_t WholeSeconds() const { return ticks / Platform::TicksPerSecond; }

    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A wall-clock reading from year 1 to 9999; arithmetic stops at those ends. Comparing ignores the kind.
class DateTime final {
public:
    /// The zero date: the start of year 1.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t count, DateTimeKind timeKind = DateTimeKind::Unspecified);
    /// Throws when there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's own clock. Game rules read `TimeManager::Now` instead.
    static DateTime DeviceUtcNow();
    /// Reads "MM/dd/yyyy" or "yyyy-MM-dd", with or without a time and a zone. A time with an offset becomes local.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    bool IsZero() const { return ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 0 for Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // A time of no kind counts as being of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;
    /// ISO 8601, with the fraction of a second and the zone if it has them.
    std::string ToIso() const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks(), kind); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
