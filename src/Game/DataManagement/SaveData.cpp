#include "Game/DataManagement/SaveData.h"

#include "Game/DataManagement/SaveUtility.h"

namespace DataManagement {

void KeepInReach(int& count) {
    count = std::clamp(count, 0, CountReach);
}

bool SaveData::Save() {
    return SaveUtility::Handler().Save(*this, Key());
}

void SaveData::ClearSave() const {
    SaveUtility::Handler().ClearSave(Key());
}

}  // namespace DataManagement
