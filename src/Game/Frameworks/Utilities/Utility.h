#pragma once

#include "Engine/Core/Random.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"
#include "Game/Prelude.h"

#include <ranges>

namespace Game::Utility {

inline constexpr char Separator = ';';
inline constexpr char Separator1 = ',';

/// Reads "Coin,100;Ad,1". Any entry that is malformed or empty fails the whole.
std::vector<std::pair<EPaymentMethod, int>> GetPayments(std::string_view config);
/// True with that chance, from 0 to 1.
bool Random(float chance);
/// "02:05" for 125.
std::string GetTime(int second);
/// The body at a web address.
Task<std::string> GetData(std::string url);

}  // namespace Game::Utility

namespace ScriptExtension {

/// Pads with zeros to `totalFigure` digits. A number below 1 counts as having none.
std::string ConvertToLevelFormat(int number, int totalFigure);
/// Less than 0.01 apart.
bool IsClose(float value, float compare);

/// Holds still at `defaultPosition` for `freqency` seconds, then jitters around it each physics step until `time` is
/// up.
Task<> Shake(Ref<Object> transform, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken cancellation = {});
/// Covers the share `lerp` of the way each physics step, until it is within `min`.
Task<> LerpPosition(Ref<Object> transform, float lerp, Vec2 destination, float min,
                    CancellationToken cancellation = {});

/// Any one element, or the default value when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    if (std::ranges::empty(list)) {
        return {};
    }
    return list[Engine::Random().Range(0, static_cast<int>(std::ranges::size(list)))];
}

template <std::ranges::range List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), value) != std::ranges::end(list);
}

/// Draws the elements out of `list` at random, which leaves it empty.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + Engine::Random().Range(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

}  // namespace ScriptExtension

namespace UriExtensions {

/// Joins with exactly one slash between each two. The paths are taken as they are, so escape them first.
std::string Append(std::string uri, const std::vector<std::string>& paths);

}  // namespace UriExtensions
