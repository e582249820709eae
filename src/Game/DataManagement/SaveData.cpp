/*
 * Saves or clears one record through the current store, under the key that the record names.
 */
#include "Game/DataManagement/SaveData.h"

#include "Game/DataManagement/SaveUtility.h"

namespace DataManagement {

bool SaveData::Save() {
    return SaveUtility::Handler().Save(*this, Key());
}

void SaveData::ClearSave() const {
    SaveUtility::Handler().ClearSave(Key());
}

}  // namespace DataManagement
