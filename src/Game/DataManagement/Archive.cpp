/*
 * Converts single numbers and dates for the archive's templates. A reader assigns its target only
 * after the checks have passed and throws otherwise, which Archive::Entry catches and notes.
 */
#include "Game/DataManagement/Archive.h"

#include <charconv>
#include <limits>

namespace DataManagement {

Json Archive::Write(float value) {
    // JSON numbers are doubles. Going through the float's shortest text stores 0.1 rather than 0.10000000149011612.
    const std::string shortest = fmt::to_string(value);
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

int Archive::ReadWhole(const Json& json) {
    const auto number = json.get<double>();
    // The range is tested before the cast, which would be undefined outside int. 3.0 passes, while
    // 3.5 and 3000000000 are refused.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        Fail("{} is no 32-bit integer", number);
    }
    return static_cast<int>(number);
}

void Archive::ReadValue(const Json& json, int& value) {
    // Out of reach is corrected, not refused: with a lower end of 0, -3 is read as 0.
    value = std::clamp(ReadWhole(json), reach.first, reach.second);
}

void Archive::ReadValue(const Json& json, float& value) {
    const auto number = static_cast<float>(json.get<double>());
    // A double such as 1e39 becomes infinity as a float.
    if (!std::isfinite(number)) {
        Fail("{} is past what a float holds", json.get<double>());
    }
    value = number;
}

void Archive::ReadValue(const Json& json, DateTime& value) {
    const auto parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed) {
        Fail("{} is no date", json.dump());
    }
    value = *parsed;
}

}  // namespace DataManagement
