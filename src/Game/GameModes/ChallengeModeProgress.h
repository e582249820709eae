#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace Game {

/// Where the player stands in a mode that is played in packs, which are also called tiers.
struct ChallengeModeProgress {
    int currentTier = 0;  ///< Packs finished.
    int totalUnlockedLevel = 0;
    int progress = 0;  ///< Levels won.
    int levelPerTier = 0;
    int maxTier = 0;           ///< Packs opened.
    int tier = 0;              ///< The pack of the next level, from 0.
    bool isLocked = false;     ///< Every opened level has been played.
    bool isFull = false;       ///< The pack in progress has just been finished.
    bool isLastLevel = false;  ///< No level is left.
    bool isFirstLevelOfPack = false;
    bool isLastLevelOfPack = false;
    bool isNextPackLocked = false;
    std::vector<int> levelUnlocks;  ///< For each pack, the main level that opens it.

    /// The main level that opens a pack; past the end of the list, the last one's.
    int UnlockLevelOf(int pack) const { return levelUnlocks.at(std::min<std::size_t>(pack, levelUnlocks.size() - 1)); }
};

namespace ChallengeModeProgressHandler {

Task<ChallengeModeProgress> GetProgress(EGameMode gameMode);
/// The main level that opens each pack, from a setting such as "HighIQ_UnlockTier".
std::vector<int> UnlockLevels(const ConfigValue& setting);

}  // namespace ChallengeModeProgressHandler
}  // namespace Game
