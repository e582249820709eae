#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

    // For values that leave the player stuck when they do not read: such a value gives way to the Config table's
    // (or, without a row, to the default), and each text that gives way is logged once.
    /// The text when `usable` takes it.
    std::string GetUsableString(const std::function<bool(std::string_view)>& usable) const;
    /// The integer when it parses and is at least `least`.
    int GetUsableInt(int least) const;

    std::string key;
    std::string defaultValue;

private:
    std::string TextOrEmpty() const;
};
