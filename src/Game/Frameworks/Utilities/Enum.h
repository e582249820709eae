#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Saves, tables and configuration spell enumerators by name. The names come from the compiler, so an enumeration is
// declared once. This holds for scoped enumerations with values from -1 to 126.

/// An enumeration whose values stop below 111 may go on with up to 16 more elsewhere: specialise this with the first.
template <class E>
inline constexpr int EnumFarStart = 111;

namespace EnumDetail {
inline constexpr int Lowest = -1;
inline constexpr int NearCount = 112;
inline constexpr int Count = 128;

template <class E>
constexpr E ValueAt(int index) {
    return static_cast<E>(index < NearCount ? index + Lowest : index - NearCount + EnumFarStart<E>);
}

/// The signature ends in "Value = Scope::Name]", or in "Value = (Scope)7]" for a value without a name.
template <auto Value>
constexpr std::string_view Name() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view{} : text;
}

template <class E, int... Index>
constexpr auto NamesOf(std::integer_sequence<int, Index...>) {
    return std::array{Name<ValueAt<E>(Index)>()...};
}

template <class E>
inline constexpr auto Names = NamesOf<E>(std::make_integer_sequence<int, Count>());
}  // namespace EnumDetail

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    using namespace EnumDetail;
    const long long number = static_cast<int>(value);
    const long long index = number < EnumFarStart<E> ? number - Lowest : number - EnumFarStart<E> + NearCount;
    return index >= 0 && index < Count && ValueAt<E>(static_cast<int>(index)) == value ? Names<E>[index]
                                                                                       : std::string_view{};
}

/// In ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < EnumDetail::Count; ++index) {
        if (!EnumDetail::Names<E>[index].empty()) {
            values.push_back(EnumDetail::ValueAt<E>(index));
        }
    }
    return values;
}

/// By exact name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}
