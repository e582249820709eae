#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace Game {

/// Sent with `OnRewarded`. Of the counters that show the resource, the one enabled last writes itself in.
class CurrencyViewCallback {
public:
    double createTime = 0;
    Ref<Object> targetView;
};

/// The one gate for everything that the player is given. It saves nothing unless told to.
///
/// A reward that flies shows in the balance token by token, but a save holds all of it from the moment of the call.
/// So mark the claim, start the payment and save in one frame, and no kill can lose or double it.
///
/// A flight ends even when its screen is destroyed, so its callbacks must hold `Ref`s and check them.
class RewardHandler final {
public:
    using EResource = DataManagement::EResource;
    /// With the tokens launched so far, the reward's whole amount, and the number of tokens.
    using OnSpawned = std::function<void(int spawned, int totalReward, int totalToken)>;

    /// Reads "item,amount[,stat[,description]];...". An entry with an unknown item or no amount is logged and skipped.
    static std::vector<Reward> GetRewards(std::string_view data);

    // At once. `onFinished` runs once for each reward.
    static void Grant(EResource resource, int amount, bool save);
    static void Grant(const Reward& reward, const Action& onFinished = {});
    static void GrantRewards(const std::vector<Reward>& rewards, const Action& onFinished = {});

    // As tokens that fly from `from` to the resource's counter, or at once when there is no counter or no `from`. The
    // callbacks run for each reward. True when any tokens fly.
    static bool GrantReward(const Reward& reward, Ref<Object> from, OnSpawned onSpawned = {}, Action onAdded = {},
                            Action onFinished = {});
    static bool GrantRewards(const std::vector<Reward>& rewards, Ref<Object> from, OnSpawned onSpawned = {},
                             Action onAdded = {}, Action onFinished = {});
    /// Ends when the last token has landed.
    static Task<> GrantRewardAsync(Reward reward, Ref<Object> from, OnSpawned onSpawned = {}, Action onAdded = {});
    static Task<> GrantRewardsAsync(std::vector<Reward> rewards, Ref<Object> from);

    /// The flight itself, with at most `totalToken` tokens.
    static void Grant(const Reward& reward, Ref<Object> from, Ref<Object> targetView, int totalToken,
                      std::string tokenID, OnSpawned onSpawned, Action onTokenAdded, Action onFinished);

    /// Replaces what the mode's last win still owes the player, and saves.
    static void SetUnclaimed(EGameMode mode, const std::vector<Reward>& rewards);
    /// Empties that list and saves it with the balances. Call it in the frame in which the payment starts.
    static void ClearUnclaimed(EGameMode mode) { SetUnclaimed(mode, {}); }

    /// The counter to which that resource flies, if one is on the screen.
    static Ref<Object> FindCounter(EResource resource);
    /// The address of the token that stands for a resource.
    static std::string GetToken(EResource resourceType);
    static void RegisterTokens();
};

}  // namespace Game
