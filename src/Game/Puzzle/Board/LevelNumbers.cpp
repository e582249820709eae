/*
 * Checks the numbers of a level file and converts them to the types the game uses. Each function
 * returns a value within its limits or fails with the field's name and the offending JSON.
 * `Number` and `WholeNumber` share one range check, and `Scale` applies `Number` to each axis.
 */
#include "Game/Puzzle/Board/LevelNumbers.h"

#include <nlohmann/json.hpp>

namespace Game::Level::LevelNumbers {
namespace {

/// Compared as a double, so that what no float or int holds is refused rather than cut down.
double Within(const Json& json, std::string_view field, double least, double most, bool isWhole) {
    const char* kind = isWhole ? "a whole number" : "a number";
    if (!json.is_number()) {
        Fail("{}: {} is not {}", field, json.dump(), kind);
    }
    const double value = json.get<double>();
    // The range test is negated so that a NaN, which fails every comparison, is refused as well.
    // For a whole number 3.0 passes as 3, while 2.5 does not.
    if (!(value >= least && value <= most) || (isWhole && value != std::trunc(value))) {
        Fail("{}: {} is not {} from {} to {}", field, json.dump(), kind, static_cast<float>(least),
             static_cast<float>(most));
    }
    return value;
}

}  // namespace

float Number(const Json& json, std::string_view field, float least, float most) {
    return static_cast<float>(Within(json, field, least, most, false));
}

int WholeNumber(const Json& json, std::string_view field, int least, int most) {
    return static_cast<int>(Within(json, field, least, most, true));
}

Vec2 Point(const Json& json, std::string_view field, const Engine::Rect& area) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
        Fail("{}: {} is not a pair of numbers", field, json.dump());
    }
    const double x = json[0].get<double>(), y = json[1].get<double>();
    // With the default `Reach`, x runs from -4.85 to 4.85 and y from -5.25 to 5.65: the board area
    // widened by 2 on every side.
    if (!(x >= area.min.x && x <= area.max.x && y >= area.min.y && y <= area.max.y)) {
        Fail("{}: {} lies outside ({}, {}) to ({}, {})", field, json.dump(), area.min.x, area.min.y, area.max.x,
             area.max.y);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Scale(const Json& json, std::string_view field) {
    const auto factor = [field](const Json& each) {
        const float size = Number(each, field, -MostScale, MostScale);
        // The range alone would let through sizes around zero: -0.5 passes as a mirrored half, 0.1
        // does not.
        if (std::abs(size) < LeastScale) {
            Fail("{}: {} is thinner than {}", field, each.dump(), LeastScale);
        }
        return size;
    };
    // A single number sets both axes, so a negative one mirrors both.
    if (json.is_number()) {
        return Vec2::All(factor(json));
    }
    if (!json.is_array() || json.size() != 2) {
        Fail("{}: {} is neither a number nor a pair of numbers", field, json.dump());
    }
    return {factor(json[0]), factor(json[1])};
}

}  // namespace Game::Level::LevelNumbers
