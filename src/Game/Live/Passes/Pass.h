#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Economy/Reward.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

/// The rules that all passes share: tokens reach tiers, and each tier pays once on a free and once on a VIP track.
/// A tier is its position in the table. Nothing is kept here; every answer comes from the table and the player's save.
class Pass final {
public:
    using ETrack = DataManagement::ESeasonPass;
    static constexpr std::array Tracks{ETrack::Free, ETrack::Vip};

    /// By the quarter, for a save from 2024 or before.
    static const Pass Season;
    /// By the month, for everyone else.
    static const Pass Mission;
    /// For as long as its switch is on.
    static const Pass Event;

    const PassTable& (*table)();
    DataManagement::SeasonData* (*record)();  ///< Null for a player who does not have this pass.
    DataManagement::EResource token;
    DataManagement::EResource vipToken;
    const char* product;
    const char* offerScreen;
    const char* claimEvent;  ///< With places for the track and the tier.
    Look::Tone tone;

    int TierCount() const { return table().Total(); }
    int Tokens() const;
    /// Of each tier, the tokens that reach it, counted from the start of the season.
    std::vector<Reward> Requirements() const;
    /// Stops at the first tier that is out of reach.
    int ReachedCount() const;
    /// The same, with the share of the way to the next tier.
    float Progress() const;

    std::vector<Reward> RewardsOf(ETrack type, int tier) const;
    /// Both tracks from end to end, with one entry for each item.
    std::vector<Reward> TotalRewards() const;

    bool IsLocked(ETrack type) const;
    bool IsClaimed(ETrack type, int tier) const;
    bool CanClaim(ETrack type, int tier) const;
    bool HasRewardToClaim() const;
    bool IsEverythingFinished() const;

    /// Marks a tier that can be claimed, pays it in tokens that fly from `from`, and saves both.
    std::vector<Reward> Claim(ETrack type, int tier, Ref<Object> from) const;
    /// The same, without tokens, for all that can be claimed.
    std::vector<Reward> ClaimOwed() const;
    /// Stores the record together with the balances.
    void Save() const;

private:
    const BattlePassEntity& Row(int tier) const;
    DataManagement::SeasonPass* Track(ETrack type) const;
};
