#pragma once

#include <cstdint>
#include <string>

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

    std::string key;
    std::string defaultValue;

private:
    std::string TextOrEmpty() const;
};
