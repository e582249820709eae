#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

/// Named flags and counters of features that have no record of their own. Setting one saves.
class PropertyData final : public SaveData {
public:
    SavedMap<std::string, int> IntValues;
    SavedMap<std::string, float> FloatValues;
    SavedMap<std::string, std::string> StringValues;

    int GetInt(const std::string& key, int defaultValue = 0) const { return IntValues.Get(key, defaultValue); }
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
        return StringValues.Get(key, defaultValue);
    }
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;

    std::string Key() const override { return SaveKey::PropertyData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
