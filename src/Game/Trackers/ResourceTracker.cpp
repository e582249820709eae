/*
 * Turns changes of the player's resources into earn and spend events. OnUpdated folds a change
 * into the waiting entry of its resource, and the repeating Check sends an entry once it has been
 * quiet long enough, so a burst ends up as one event. A new level separately sends an event of
 * amount 0 for three resources, which records their balances at that point.
 */
#include "Game/Trackers/ResourceTracker.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
using DataManagement::EResource;
namespace Key = TrackingEventKey;

constexpr float CheckSeconds = 1;
// With a check each second, a lone change goes out roughly 0.5 to 1.5 seconds after it happened.
constexpr float QuietSeconds = 0.5f;

void Send(const char* eventName, EResource resource, int amount, int balance) {
    EventBuilder::Create(eventName)
        .Add("level_mode", "Tracking_Level")
        .Add("level", Game::GlobalProperty::CurrentLevel())
        .Add(Key::ResourceName, EnumName(resource))
        .Add(Key::ResourceAmount, amount)
        .Add(Key::ResourceBalance, balance)
        .Push();
}

}  // namespace

void ResourceTracker::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelCreated>(
        this, [this](const Game::LevelSession& session) { OnLevelCreated(session.Level); });
    PlayerSave().resourceData.onUpdated.Add(this, &ResourceTracker::OnUpdated);
    checking.Repeat(CheckSeconds, [this] { Check(); });
}

void ResourceTracker::OnLevelCreated(int level) {
    // The exchange stores the new level and yields the old one, so creating the same level again
    // in a row reports nothing.
    if (std::exchange(lastLevel, level) == level) {
        return;
    }
    for (const EResource resource : {EResource::Coin, EResource::Ticket, EResource::ScrewToken}) {
        Send(Key::Resource_Earn, resource, 0, PlayerSave().resourceData.Get(resource));
    }
}

void ResourceTracker::OnUpdated(EResource type, int value, int previousValue) {
    if (value == previousValue) {
        return;
    }
    const auto found = std::ranges::find(unreported, type, &SpendData::resource);
    SpendData& entry = found != unreported.end() ? *found : unreported.emplace_back(type);
    // Counted as spending: 100 to 70 adds 30, then 70 to 90 adds -20, which leaves a spend of 10
    // with balance 90.
    entry.resourceAmount += std::int64_t{previousValue} - value;
    entry.balance = value;
    entry.time = Time::Now();
}

void ResourceTracker::Check() {
    const auto quiet = std::ranges::find_if(
        unreported, [](const SpendData& entry) { return Time::Now() - entry.time > QuietSeconds; });
    // At most one entry leaves per check, so when several resources are quiet the rest wait for
    // later passes.
    if (quiet != unreported.end()) {
        Send(quiet->resourceAmount < 0 ? Key::Resource_Earn : Key::Resource_Spend, quiet->resource,
             static_cast<int>(std::abs(quiet->resourceAmount)), quiet->balance);
        unreported.erase(quiet);
    }
}
