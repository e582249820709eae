#pragma once

#include "Game/DataManagement/DateTime.h"

/// A season of the season pass: three months, named for the weather.
struct Quarter {
    static constexpr std::array Seasons{"Spring", "Summer", "Autumn", "Winter"};

    int season = 0;
    int year = 1;

    static Quarter Of(DateTime date) { return {(date.Month() - 1) / MonthCount, date.Year()}; }
    /// That of the player's season pass; none before its first season.
    static std::optional<Quarter> Running();
    static Quarter RunningOrPresent();

    const char* Name() const { return Seasons.at(season); }
    std::string CapitalName() const;
    std::string Picture() const { return fmt::format("passes/{}", Name()); }
    DateTime End() const { return DateTime(year, 1, 1).AddMonths((season + 1) * MonthCount); }

private:
    static constexpr int MonthCount = 3;
};
