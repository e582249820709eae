#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

/// The numbered kinds of unlimited lives exist only in old saves, and are merged into `UnlimitLife` at start.
enum class ESubscription {
    Vip1,
    Vip2,
    Vip3,
    RemoveAd72H,
    UnlimitLife1,
    UnlimitLife2,
    UnlimitLife3,
    UnlimitLife4,
    UnlimitLife5,
    UnlimitLife6,
    UnlimitLife7,
    UnlimitLife8,
    UnlimitLife
};

struct Subscription {
    DateTime startTime;
    DateTime endTime;
    DateTime lastDailyGiftClaimed;
    ESubscription type{};
    bool isActivated = true;  ///< Stays set past the end, until the expiry has been dealt with.

    /// Whether it has time left.
    bool IsActivated() const;
    /// Counts from now if it has lapsed.
    void AddTime(TimeSpan time);
    void Active() { isActivated = true; }
    void Cancel() { isActivated = false; }

    void Members(Archive& archive);
};

class SubscriptionData final : public SaveData {
public:
    SavedMap<ESubscription, std::shared_ptr<Subscription>> subscriptions;
    Event<Subscription&> onSubscribed;
    Event<Subscription&> onCancelled;

    /// Extends one that exists and saves, or else announces a new one, which the caller saves.
    void RegisterNewSubscription(ESubscription type, float durationSeconds);
    bool IsScriptionActivated(ESubscription type) const;
    /// Null when there is none.
    std::shared_ptr<Subscription> GetScription(ESubscription type) const { return subscriptions.Get(type); }
    /// Removes that very object if it is here, and saves.
    void Cancel(std::shared_ptr<Subscription> subscription);

    std::string Key() const override { return SaveKey::SubscriptionData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
