#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace DataManagement {

struct PlayByModeData {
    int level = 0;  ///< Levels completed, which is also the index of the next one.
    int subLevel = 0;
    int maxTier = 0;                            ///< Unlock tiers of a challenge mode that were reached.
    int currentTier = 0;                        ///< How often a challenge mode's progress bar has filled.
    std::vector<std::string> unclaimedRewards;  ///< "item,amount" for each reward that is won and not yet paid.

    void Members(Archive& archive);
};

class PlayData final : public SaveData {
public:
    SavedMap<Game::EGameMode, PlayByModeData> data;

    /// Made on first use.
    PlayByModeData& GetData(Game::EGameMode mode) { return data[mode]; }

    std::string Key() const override { return SaveKey::PlayData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
