/*
 * Names the per-mode progress fields to the archive, under string keys that stand apart from the
 * C++ member names.
 */
#include "Game/DataManagement/PlayData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

void PlayByModeData::Members(Archive& archive) {
    archive("level", level)("subLevel", subLevel)("maxTier", maxTier)("currentTier", currentTier);
    archive("unclaimedRewards", unclaimedRewards);
}

void PlayData::Members(Archive& archive) {
    archive("data", data);
}

}  // namespace DataManagement
