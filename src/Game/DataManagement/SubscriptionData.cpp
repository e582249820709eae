/*
 * Keeps at most one subscription of each kind, and tells whether it runs from its end time and the
 * game's clock, not from the stored `isActivated`. Registering a kind again extends its entry;
 * cancelling removes it.
 */
#include "Game/DataManagement/SubscriptionData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"

namespace DataManagement {

void Subscription::Members(Archive& archive) {
    archive("startTime", startTime)("endTime", endTime)("lastDailyGiftClaimed", lastDailyGiftClaimed);
    archive("type", type)("isActivated", isActivated);
}

bool Subscription::IsActivated() const {
    return TimeManager::Now() < endTime;
}

void Subscription::AddTime(TimeSpan time) {
    // With one hour added at 14:00, an end at 15:00 moves to 16:00, while one that passed at 13:00
    // becomes 15:00.
    endTime = std::max(endTime, TimeManager::Now()) + time;
}

void SubscriptionData::Members(Archive& archive) {
    archive("subscriptions", subscriptions);
}

void SubscriptionData::RegisterNewSubscription(ESubscription type, float durationSeconds) {
    // This also finds a lapsed entry that was not removed, which is extended without
    // `onSubscribed`.
    if (const auto running = GetScription(type)) {
        running->AddTime(TimeSpan::FromSeconds(durationSeconds));
        Save();
        return;
    }
    const DateTime now = TimeManager::Now();
    const auto subscription = std::make_shared<Subscription>(Subscription{
        .startTime = now, .endTime = now.AddSeconds(durationSeconds), .lastDailyGiftClaimed = now, .type = type});
    subscriptions[type] = subscription;
    onSubscribed(*subscription);
}

bool SubscriptionData::IsScriptionActivated(ESubscription type) const {
    const auto subscription = GetScription(type);
    return subscription && subscription->IsActivated();
}

void SubscriptionData::Cancel(std::shared_ptr<Subscription> subscription) {
    // Compares the objects, not just the kinds, so an outdated pointer cannot remove a newer
    // subscription. The parameter's own share keeps the object alive for the event after the
    // erase.
    if (subscription && GetScription(subscription->type) == subscription) {
        subscriptions.erase(subscription->type);
        onCancelled(*subscription);
    }
    Save();
}

}  // namespace DataManagement
