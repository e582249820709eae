#include "Game/DataManagement/SeasonData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"

namespace DataManagement {

void SeasonPassRewardData::Members(Archive& archive) {
    archive("index", index)("claimState", claimState);
}

void SeasonPass::Members(Archive& archive) {
    archive("type", type)("isLocked", isLocked)("rewards", rewards);
}

SeasonPass* SeasonData::GetPass(ESeasonPass type) {
    std::optional<SeasonPass>& track = seasons.at(static_cast<std::size_t>(type));
    return track ? &*track : nullptr;
}

void SeasonData::OnLoaded() {
    // Half a season is none.
    if (!seasons[0] || !seasons[1]) {
        seasons = {};
    }
}

void SeasonPassData::Members(Archive& archive) {
    archive("seasons", seasons)("createDate", createDate).OrNull("saveKey", saveKey);
}

void SeasonPassData::ClearSeason() {
    seasons = {};
    createDate = "";
}

void SeasonMissionData::Members(Archive& archive) {
    archive("seasons", seasons)("createDate", createDate)("endDate", endDate).OrNull("title", title);
    archive("index", index).Derived("SeasonIndex", SeasonIndex());
}

bool SeasonMissionData::HasSeasonEnded() const {
    return TimeManager::Now() > endDate;
}

}  // namespace DataManagement
