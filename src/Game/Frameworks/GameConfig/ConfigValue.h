#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// A tunable. Each read takes the first of these that knows the key: a value fetched in this run, the built-in
/// remote-configuration asset, a value fetched in an earlier run, the Config table, the default.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string configKey, std::string defaultText = {})
        : key(std::move(configKey)), defaultValue(std::move(defaultText)) {}

    /// Fails when a layer cannot be loaded.
    std::string GetString() const;
    // These never fail: a text that does not parse gives 0 or false.
    int GetInt() const;
    std::int64_t GetLong() const;
    float GetFloat() const;
    /// Only the word "true", in any letter case.
    bool GetBool() const;

    bool IsValid() const { return !key.empty() || !defaultValue.empty(); }

    // For prices, counts, sizes, levels and lists, which strand or pay the player, or overflow the sums made of them,
    // when they do not read or lie out of range: such a value gives way to the Config table's (or, without a row, to
    // the default), and each text that gives way is logged once.
    //
    // A key has one range wherever it is read, so that no two readers can disagree about a value: the first read of a
    // key as numbers fixes its range for the run, and a read with another is reported as an error and takes the first.
    /// The text when `usable` takes it.
    std::string GetUsableString(const std::function<bool(std::string_view)>& usable) const;
    /// The integer when it parses and lies from `least` to `most`.
    int GetUsableInt(int least, int most = std::numeric_limits<int>::max()) const;
    /// At least one integer, joined by `separator`, each from `least` to `most`.
    std::vector<int> GetUsableInts(char separator, int least, int most = std::numeric_limits<int>::max()) const;

    /// The most that a configured level, count or size may be: far beyond what anyone plays, as for stored counts,
    /// so that products of two such values still fit in 64 bits and sums in 32.
    static constexpr int MostCount = 1'000'000;

    /// Lets a run fix the keys' ranges anew.
    static void ForgetRanges();

    std::string key;
    std::string defaultValue;

private:
    std::string TextOrEmpty() const;
};
