#pragma once

#include "Game/DataManagement/SubscriptionData.h"
#include "Game/Economy/Reward.h"
#include "Game/Store/Purchaser.h"

namespace DataManagement {
struct SeasonPass;
}

/// Pays what was bought, and turns tokens, however they were got, into what they stand for: no advertisements, a
/// subscription, a pass's VIP track.
class IAPRewardListenner final : public Component {
public:
    /// The track that a pass's token unlocks; null while that pass has no season.
    static DataManagement::SeasonPass* VipTrackOf(DataManagement::EResource passToken);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnPurchased(const IAP::Product& product);
    /// Waits for `earlier`, so that the screens of two purchases do not pile up.
    Task<> ShowRewards(Task<> earlier, std::vector<Reward> rewards, std::vector<Reward> bonus);
    void OnUpdated(DataManagement::EResource type, int value, int previousValue);

    Task<> showing;
};

/// Ends the subscriptions that have run out.
class SubscriptionVerifier final : public Component {
public:
    static void Check();

    void OnStart() override;

private:
    /// Takes back its tokens.
    static void Cancel(DataManagement::ESubscription type);

    Timer sweeping{*this};
};
