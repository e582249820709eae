#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/Database/PassTable.h"

#include <array>

namespace DataManagement {

enum class ESeasonPass { Free, Vip };

struct SeasonPassRewardData {
    int index = 0;       ///< The id of its row in the pass's table.
    int claimState = 0;  ///< 1 once claimed.

    void Claim() { claimState = 1; }
    bool IsClaimed() const { return claimState == 1; }

    void Members(Archive& archive);
};

/// One track of a pass. Its operations take a position in `rewards`, not a row id.
struct SeasonPass {
    ESeasonPass type{};
    bool isLocked = false;  ///< A VIP track is, until it is bought.
    std::vector<SeasonPassRewardData> rewards;

    void Claim(int index) { rewards.at(index).Claim(); }
    bool IsClaimed(int index) const { return rewards.at(index).IsClaimed(); }
    /// Whether it can be claimed now.
    bool IsValid(int index) const {
        return !isLocked && index >= 0 && index < std::ssize(rewards) && !IsClaimed(index);
    }

    void Members(Archive& archive);
};

// The monthly mission's tracks are stored and claimed just like a pass's.
using ESeasonMission = ESeasonPass;
using SeasonMissionRewardData = SeasonPassRewardData;
using SeasonMission = SeasonPass;

/// What every pass keeps: a free and a VIP track while a season runs, and neither otherwise.
class SeasonData : public SaveData {
public:
    std::array<std::optional<SeasonPass>, 2> seasons;

    bool IsActivated() const { return seasons[0].has_value(); }
    /// Ready for a new season.
    bool IsReady() const { return !IsActivated(); }
    /// Null while no season runs.
    SeasonPass* GetPass(ESeasonPass type);

    void OnLoaded() override;

protected:
    void CreateTracks(const PassTable::Track& freePass, const PassTable::Track& vipPass);
};

/// The event pass, and the season pass of 2024 and before.
class SeasonPassData final : public SeasonData {
public:
    std::optional<std::string> createDate;  ///< None before the first season, and empty between seasons.
    std::string saveKey;
    Event<> onCreated;

    void CreateNewSeason(const PassTable::Track& freePass, const PassTable::Track& vipPass);
    void ClearSeason();

    std::string Key() const override { return saveKey; }
    void Members(Archive& archive) override;
};

/// The pass that runs to the end of each month.
class SeasonMissionData final : public SeasonData {
public:
    DateTime createDate;
    DateTime endDate;
    std::string title;
    int index = -1;  ///< Of the current season, from 0.
    Event<SeasonMissionData&> onSeasonCreated;

    void CreateNewSeason();
    bool HasSeasonEnded() const;
    int SeasonIndex() const { return std::max(index, 0); }

    std::string Key() const override { return SaveKey::NewSeasonMissionData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
