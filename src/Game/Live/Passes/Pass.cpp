/*
 * Describes the three passes as constant records and answers every question about tiers, progress
 * and claims from them. Each record holds functions that fetch its table and its save data on
 * every call, so no result is cached and a change in the save shows at once. Token balances give
 * the reached tiers, and these together with the claim marks on a track decide what can be
 * claimed. Claim and ClaimOwed mark, grant and then save, in that order.
 */
#include "Game/Live/Passes/Pass.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Live/Passes/ScreenKeys.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

using DataManagement::EResource;
using DataManagement::SeasonData;
using Game::RewardHandler;
using Service::DatabaseService;

const Pass Pass::Season{
    .table = []() -> const PassTable& { return DatabaseService::BattlePassTable(); },
    .record = []() -> SeasonData* { return PlayerSave().seasonPassData; },
    .token = EResource::ScrewToken,
    .vipToken = EResource::SeasonPassToken,
    .product = "SeasonPass",
    .offerScreen = UI::Key::SeasonPassOfferPanel,
    .claimEvent = TrackingEventKey::SeasonPassClaimGift,
    .tone = Look::Tone::Teal,
};

// Shares its tokens, product and claim event with Season; the table, record, offer screen and tone
// are its own.
const Pass Pass::Mission{
    .table = []() -> const PassTable& { return DatabaseService::SeasonMissionTable(); },
    .record = []() -> SeasonData* { return PlayerSave().seasonMissionData; },
    .token = EResource::ScrewToken,
    .vipToken = EResource::SeasonPassToken,
    .product = "SeasonPass",
    .offerScreen = UI::Key::SeasonMissionOfferPanel,
    .claimEvent = TrackingEventKey::SeasonPassClaimGift,
    .tone = Look::Tone::Blue,
};

const Pass Pass::Event{
    .table = []() -> const PassTable& { return DatabaseService::EventPassTable(); },
    .record = []() -> SeasonData* { return &PlayerSave().eventPassData; },
    .token = EResource::EventToken,
    .vipToken = EResource::EventPassToken,
    .product = "EventPass",
    .offerScreen = UI::Key::EventPassOfferPanel,
    .claimEvent = TrackingEventKey::EventPassClaimGift,
    .tone = Look::Tone::Pink,
};

const BattlePassEntity& Pass::Row(int tier) const {
    // Looks up by position, not by the row's id. The tier must lie from 0 to TierCount() - 1.
    return table().Get().begin()[tier].second;
}

DataManagement::SeasonPass* Pass::Track(ETrack type) const {
    // Null stands for a player without the pass. The queries below treat that as locked, unclaimed
    // and not claimable.
    return record() ? record()->GetPass(type) : nullptr;
}

int Pass::Tokens() const {
    return PlayerSave().resourceData.Get(token);
}

std::vector<Reward> Pass::Requirements() const {
    std::vector<Reward> requirements;
    for (const auto& [id, row] : table().Get()) {
        const std::vector<Reward> listed = RewardHandler::GetRewards(row.tokenRequire);
        if (listed.empty()) {
            Fail("Tier {} of the {} has no TokenRequire", id, product);
        }
        // Just the first entry of a row counts as its requirement.
        requirements.push_back(listed.front());
    }
    return requirements;
}

int Pass::ReachedCount() const {
    const std::vector<Reward> tiers = Requirements();
    // Tiers must be listed in rising order, because the search ends at the first one too dear.
    // With 10, 25 and 45 required and 30 tokens held, two are reached.
    const auto next = std::ranges::find_if(tiers, [this](const Reward& tier) { return tier.value > Tokens(); });
    return static_cast<int>(next - tiers.begin());
}

float Pass::Progress() const {
    const int reached = ReachedCount();
    // With all tiers reached there is no next one to measure against, and tiers[reached] would lie
    // past the end.
    if (reached == TierCount()) {
        return static_cast<float>(reached);
    }
    const std::vector<Reward> tiers = Requirements();
    const int from = reached > 0 ? tiers[reached - 1].value : 0;
    // With tiers at 10, 25 and 45 and 30 tokens, this is 2 + 5/20 = 2.25. The next tier costs more
    // than the tokens held, and the last reached one no more than them, so the divisor is above
    // zero.
    return static_cast<float>(reached) +
           static_cast<float>(Tokens() - from) / static_cast<float>(tiers[reached].value - from);
}

std::vector<Reward> Pass::RewardsOf(ETrack type, int tier) const {
    return RewardHandler::GetRewards(type == ETrack::Free ? Row(tier).freeRewards : Row(tier).vipRewards);
}

std::vector<Reward> Pass::TotalRewards() const {
    std::vector<Reward> all;
    for (int tier = 0; tier < TierCount(); ++tier) {
        for (const ETrack type : Tracks) {
            std::ranges::copy(RewardsOf(type, tier), std::back_inserter(all));
        }
    }
    return Reward::SumByItem(all);
}

bool Pass::IsLocked(ETrack type) const {
    return !Track(type) || Track(type)->isLocked;
}

bool Pass::IsClaimed(ETrack type, int tier) const {
    const DataManagement::SeasonPass* track = Track(type);
    // The table may have grown since the season began.
    return track && tier < std::ssize(track->rewards) && track->IsClaimed(tier);
}

bool Pass::CanClaim(ETrack type, int tier) const {
    // The null test has to come first, as IsValid is called on the track.
    return Track(type) && Track(type)->IsValid(tier) && tier < ReachedCount();
}

bool Pass::HasRewardToClaim() const {
    for (int tier = ReachedCount() - 1; tier >= 0; --tier) {
        if (CanClaim(ETrack::Free, tier) || CanClaim(ETrack::Vip, tier)) {
            return true;
        }
    }
    return false;
}

bool Pass::IsEverythingFinished() const {
    return std::ranges::all_of(Tracks, [this](ETrack type) {
        // Goes by the rewards stored in the save, not by the table. Both tracks must exist and be
        // fully claimed, so unclaimed VIP rewards keep a pass unfinished.
        return Track(type) &&
               std::ranges::all_of(Track(type)->rewards, &DataManagement::SeasonPassRewardData::IsClaimed);
    });
}

std::vector<Reward> Pass::Claim(ETrack type, int tier, Ref<Object> from) const {
    std::vector<Reward> rewards = RewardsOf(type, tier);
    // Call this just for a tier that passes CanClaim, since the track is used without a test.
    // Marking and granting both come before Save, so the mark and the balances are stored
    // together.
    Track(type)->Claim(tier);
    RewardHandler::GrantRewards(rewards, from);
    Save();
    EventBuilder::Create(fmt::format(fmt::runtime(claimEvent), EnumName(type), tier)).Push();
    return rewards;
}

std::vector<Reward> Pass::ClaimOwed() const {
    std::vector<Reward> owed;
    for (const ETrack type : Tracks) {
        for (int tier = 0; tier < TierCount(); ++tier) {
            if (CanClaim(type, tier)) {
                std::ranges::copy(RewardsOf(type, tier), std::back_inserter(owed));
                // Marked while collecting, so that the single grant and the single save after the
                // loops cover the whole list.
                Track(type)->Claim(tier);
            }
        }
    }
    RewardHandler::GrantRewards(owed);
    Save();
    return owed;
}

void Pass::Save() const {
    // Needs a pass whose record is not null.
    record()->Save();
    PlayerSave().resourceData.Save();
}
