/*
 * Answers reads from memory and sends changes to the storage in batches. Setting or deleting only
 * alters `values` and notes the key; `Store` turns the noted keys into one write and forgets them
 * only once it has succeeded.
 */
#include "Platform/Preferences.h"

namespace Platform {

Preferences::Preferences(std::unique_ptr<PreferenceStorage> backing)
    : storage(std::move(backing)), values(storage->ReadAll()), setAside(storage->WasSetAside()) {}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    const auto* value = found == values.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return value ? static_cast<int>(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    const auto found = values.find(key);
    const auto* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (value) {
        return *value;
    }
    return fallback;
}

void Preferences::Set(const std::string& key, PreferenceValue value) {
    // Setting the value already held notes no change, so it causes no write.
    if (const auto found = values.find(key); found != values.end() && found->second == value) {
        return;
    }
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
    changedKeys.insert(key);
    values.erase(key);
}

void Preferences::Store(bool durable) {
    if (changedKeys.empty() && !durable) {
        return;
    }
    try {
        if (storage->Reconnect()) {
            // The file no longer holds what was stored, so each value goes out again. Deleted keys
            // are already among the changed ones.
            for (const auto& [key, value] : values) {
                changedKeys.insert(key);
            }
        }
        std::vector<PreferenceStorage::Change> changes;
        for (const std::string& key : changedKeys) {
            const auto found = values.find(key);
            // A changed key that is missing from `values` was deleted.
            changes.push_back({key, found == values.end() ? std::nullopt : std::optional(found->second)});
        }
        storage->Write(changes, durable);
    } catch (const std::exception& failure) {
        // Only the first failure leaves a reason; later ones are just thrown on.
        if (!std::exchange(hasFailed, true)) {
            const auto* known = dynamic_cast<const PreferenceWriteError*>(&failure);
            firstFailure = known ? known->reason : WriteFailure::Other;
        }
        throw;
    }
    changedKeys.clear();
}

}  // namespace Platform
