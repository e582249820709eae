#include "Game/DataManagement/LifeData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"

namespace DataManagement {

void LifeData::Members(Archive& archive) {
    archive("lastUpdated", lastUpdated);
}

void LifeData::OnStart() {
    // The device's clock may have been set back.
    lastUpdated = std::min(lastUpdated, TimeManager::Now());
}

}  // namespace DataManagement
