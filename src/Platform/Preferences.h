#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using PreferenceValue = std::variant<std::int64_t, std::string>;

/// Why the preferences could not be stored, as the player is told it.
enum class WriteFailure { NoRoom, NotWritable, Other };

/// What a storage throws when it cannot store the changes.
class PreferenceWriteError final : public std::runtime_error {
public:
    PreferenceWriteError(WriteFailure reason, const std::string& message)
        : std::runtime_error(message), reason(reason) {}

    WriteFailure reason;
};

/// Where the preferences are kept between runs.
class PreferenceStorage {
public:
    struct Change {
        std::string key;
        std::optional<PreferenceValue> value;  ///< None deletes the key.
    };

    virtual ~PreferenceStorage() = default;

    virtual std::map<std::string, PreferenceValue> ReadAll() = 0;
    /// Before each write: makes sure that it goes to the file at the storage's path, opening that again when the one
    /// open was deleted or replaced, or could not be written before. True when that file does not hold what was
    /// stored: the next write then holds every value, and replaces whatever the file held. Throws
    /// `PreferenceWriteError` when it cannot be opened, and tries again before the next write.
    virtual bool Reconnect() { return false; }
    /// Stores all of the changes or, throwing, none; `PreferenceWriteError` says why. A durable write also survives
    /// a loss of power.
    virtual void Write(const std::vector<Change>& changes, bool durable) = 0;
    /// Whether what was stored before could not be read, and was put out of the way for a fresh start.
    virtual bool WasSetAside() const { return false; }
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

    /// Whether the stored preferences could not be read when they were opened, and were set aside; once.
    bool TakeSetAside() { return std::exchange(setAside, false); }
    /// Why the first write of this run that failed did so, once; then none until the next run.
    std::optional<WriteFailure> TakeFirstFailure() { return std::exchange(firstFailure, std::nullopt); }

private:
    void Set(const std::string& key, PreferenceValue value);
    void Store(bool durable);

    std::unique_ptr<PreferenceStorage> storage;
    std::map<std::string, PreferenceValue> values;
    std::set<std::string> changedKeys;
    bool setAside;
    std::optional<WriteFailure> firstFailure;
    bool hasFailed = false;
};

}  // namespace Platform
