/*
 * Builds, stores and checks the free and VIP tracks of the passes. `SeasonPassData` gets its table
 * rows from the caller and ends when cleared, while `SeasonMissionData` fetches its own rows and
 * sets an end date. Both go through `CreateTracks`, and announce the season once it is complete.
 * Neither saves here, so that is left to whoever starts or clears a season.
 */
#include "Game/DataManagement/SeasonData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/DatabaseService.h"

namespace DataManagement {
namespace {

constexpr std::array Titles{"Screw Pass", "Toolbox Pass", "Master Pass", "Journey Pass"};
constexpr auto SpecialNewYearTitle = "New Year";

SeasonPass NewTrack(ESeasonPass type, const PassTable::Track& tiers) {
    SeasonPass track{.type = type, .isLocked = type == ESeasonPass::Vip};
    for (const auto& [id, tier] : tiers) {
        // Only the row's id is taken; `claimState` keeps its default of 0, unclaimed.
        track.rewards.push_back({.index = tier.id});
    }
    return track;
}

}  // namespace

void SeasonPassRewardData::Members(Archive& archive) {
    archive("index", index)("claimState", claimState);
}

void SeasonPass::Members(Archive& archive) {
    archive("type", type)("isLocked", isLocked)("rewards", rewards);
}

SeasonPass* SeasonData::GetPass(ESeasonPass type) {
    // The enum's value is the position in the array, Free at 0 and Vip at 1, so `CreateTracks`
    // must fill it in that order.
    std::optional<SeasonPass>& track = seasons.at(static_cast<std::size_t>(type));
    return track ? &*track : nullptr;
}

void SeasonData::OnLoaded() {
    // Half a season is none.
    if (!seasons[0] || !seasons[1]) {
        // `IsActivated` looks at the free track alone. With only that one left, a season would
        // seem to run while `GetPass` gave null for the VIP track.
        seasons = {};
    }
}

void SeasonData::CreateTracks(const PassTable::Track& freePass, const PassTable::Track& vipPass) {
    seasons = {NewTrack(ESeasonPass::Free, freePass), NewTrack(ESeasonPass::Vip, vipPass)};
}

void SeasonPassData::Members(Archive& archive) {
    archive("seasons", seasons)("createDate", createDate).OrNull("saveKey", saveKey);
}

void SeasonPassData::CreateNewSeason(const PassTable::Track& freePass, const PassTable::Track& vipPass) {
    createDate = TimeManager::Now().ToString();
    CreateTracks(freePass, vipPass);
    onCreated();
}

void SeasonPassData::ClearSeason() {
    seasons = {};
    createDate = "";
}

void SeasonMissionData::Members(Archive& archive) {
    archive("seasons", seasons)("createDate", createDate)("endDate", endDate).OrNull("title", title);
    // The lower bound is -1 instead of the usual 0, because -1 means that no season has been
    // created yet.
    archive.Within(-1, CountReach, "index", index).Derived("SeasonIndex", SeasonIndex());
}

void SeasonMissionData::CreateNewSeason() {
    const SeasonMissionTable& table = Service::DatabaseService::SeasonMissionTable();
    createDate = TimeManager::Now();
    // Going through the first of the month avoids days that the next month lacks: a season created
    // on 31 January goes back to 1 January and then ends on 1 February.
    endDate = DateTime(createDate.Year(), createDate.Month(), 1).AddMonths(1);
    title = createDate.Month() == 1 ? SpecialNewYearTitle : Titles[SeasonIndex() % Titles.size()];
    CreateTracks(table.freePass, table.vipPass);
    ++index;
    onSeasonCreated(*this);
}

bool SeasonMissionData::HasSeasonEnded() const {
    // At the very instant of `endDate` the season still runs.
    return TimeManager::Now() > endDate;
}

}  // namespace DataManagement
