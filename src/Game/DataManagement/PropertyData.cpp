/*
 * Keeps named values in one map per type and saves after each setter. The maps are independent, so
 * one key can hold both a number and a string.
 */
#include "Game/DataManagement/PropertyData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

void PropertyData::Members(Archive& archive) {
    archive("IntValues", IntValues)("FloatValues", FloatValues)("StringValues", StringValues);
}

void PropertyData::SetInt(const std::string& key, int value) {
    IntValues[key] = value;
    Save();
}

void PropertyData::SetString(const std::string& key, std::string value) {
    StringValues[key] = std::move(value);
    Save();
}

// True for a key of whichever type, so GetInt can still return its default for a key that is found
// here.
bool PropertyData::HasKey(const std::string& key) const {
    return IntValues.contains(key) || FloatValues.contains(key) || StringValues.contains(key);
}

}  // namespace DataManagement
