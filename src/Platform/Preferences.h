#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

using PreferenceValue = std::variant<std::int64_t, std::string>;

/// Where the preferences are kept between runs.
class PreferenceStorage {
public:
    struct Change {
        std::string key;
        std::optional<PreferenceValue> value;  ///< None deletes the key.
    };

    virtual ~PreferenceStorage() = default;

    virtual std::map<std::string, PreferenceValue> ReadAll() = 0;
    /// Stores all of the changes or, throwing, none. A durable write also survives a loss of power.
    virtual void Write(const std::vector<Change>& changes, bool durable) = 0;
};

/// The device's store of integers and texts. Reads come from memory, and all writes of one frame are stored
/// together or not at all. A value read as the other type gives the fallback.
class Preferences {
public:
    explicit Preferences(std::unique_ptr<PreferenceStorage> backing);

    bool HasKey(const std::string& key) const { return values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

    /// Makes every write so far durable. Throws when it cannot; the writes are then tried again with the next frame's.
    void Flush() { Store(true); }
    /// For the frame loop: stores the frame's writes. Fails like `Flush`.
    void Commit() { Store(false); }

private:
    void Set(const std::string& key, PreferenceValue value);
    void Store(bool durable);

    std::unique_ptr<PreferenceStorage> storage;
    std::map<std::string, PreferenceValue> values;
    std::set<std::string> changedKeys;
};

}  // namespace Platform
