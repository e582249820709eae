/*
 * Works out where the player stands in a mode played in packs, from the saved counts and the
 * configured pack size. The result is a snapshot, so a later win needs a new call.
 */
#include "Game/GameModes/ChallengeModeProgress.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/Rounds.h"

namespace Game::ChallengeModeProgressHandler {

Task<ChallengeModeProgress> GetProgress(EGameMode gameMode) {
    const auto data = co_await Assets::LoadAsync<GameModeData>(GameModeData::Address(gameMode));
    // Read only after the load has finished, so progress made during the wait counts.
    const DataManagement::PlayByModeData& saved = PlayerSave().playData.GetData(gameMode);
    const int perTier = data->LevelsPerPack();
    // The pack size must not be 0. With 5 levels to a pack, 10 wins give tier 2, even while
    // currentTier is still 1.
    const int tier = saved.level / perTier;
    // Saved counts and configured sizes each fit in 32 bits, their products only in 64.
    const std::int64_t unlocked = std::int64_t{perTier} * saved.maxTier;
    // With the same numbers and currentTier 1 this is 10 - 1 * 5 = 5, a full pack; once
    // currentTier is 2 it is 0, the first level of a pack.
    const std::int64_t wonInPack = saved.level - std::int64_t{saved.currentTier} * perTier;
    co_return ChallengeModeProgress{.currentTier = saved.currentTier,
                                    .totalUnlockedLevel = Engine::ClampToInt(unlocked),
                                    .progress = saved.level,
                                    .levelPerTier = perTier,
                                    .maxTier = saved.maxTier,
                                    .tier = tier,
                                    .isLocked = saved.level >= unlocked,
                                    .isFull = wonInPack == perTier,
                                    .isLastLevel = saved.level >= Rounds::TotalLevels(gameMode),
                                    .isFirstLevelOfPack = wonInPack == 0,
                                    .isLastLevelOfPack = wonInPack == perTier,
                                    .isNextPackLocked = tier >= saved.maxTier,
                                    .levelUnlocks = UnlockLevels(data->UnlockLevels)};
}

std::vector<int> UnlockLevels(const ConfigValue& setting) {
    return setting.GetUsableInts(',', 0, ConfigValue::MostCount);
}

}  // namespace Game::ChallengeModeProgressHandler
