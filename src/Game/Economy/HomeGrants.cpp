/*
 * Settles gifts, check-ins and old subscriptions when the home scene loads. Each handler works
 * alone: it tests a marker, a balance, a date or a list, and then changes the player's save. Those
 * that give rewards pass them through RewardHandler, and DailyGiftCheckInHandler also shows them
 * in a panel. Because home can load many times in a run, these tests are what keeps a gift from
 * being paid twice.
 */
#include "Game/Economy/HomeGrants.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Host.h"

namespace {

using DataManagement::EResource;
using DataManagement::ESubscription;
using Game::GlobalProperty;
using Game::PurchaseHandler;
using Game::RewardHandler;

// Kept in the platform's preferences, outside the player's save. Another key would run the folding
// again on every installation.
constexpr auto FoldedKey = "SubscriptionChecker";
constexpr float DailyGiftDelaySeconds = 1;

/// The subscriptions that carry a daily gift, with the configuration key of its reward list.
constexpr std::pair<ESubscription, const char*> DailyGiftConfigs[] = {
    {ESubscription::Vip1, "Vip1_DailyGift"},
    {ESubscription::Vip2, "Vip2_DailyGift"},
    {ESubscription::Vip3, "Vip3_DailyGift"},
};

}  // namespace

void EventGiftHandler::OnStart() {
    const std::vector<Reward> rewards = RewardHandler::GetRewards(ConfigValue("EventFirstReward").GetString());
    const std::string marker =
        fmt::format("EventFirstReward_{}_{}", EnumName(GlobalProperty::Theme()), TimeManager::Now().Year());
    DataManagement::SavePackage& save = PlayerSave();
    // An empty list returns before the marker is set, so a gift configured later can still be
    // given, and rewards.front() below has an entry to read.
    if (!GlobalProperty::EventPassEnable() || rewards.empty() || save.propertyData.GetInt(marker) == 1) {
        return;
    }
    save.propertyData.SetInt(marker, 1);
    RewardHandler::GrantRewards(rewards);
    // Only a background is worn as one: a configured bolt or board stays in the inventory.
    const StoreProductEntity* product = Service::DatabaseService::StoreTable().Get(rewards.front().item->id);
    const auto* background = save.inventoryData.GetItem(rewards.front().item->id);
    if (background && product && product->type == EItemGroupType::BackGround) {
        save.inventoryData.Equip(EItemGroupType::BackGround, *background);
    }
    save.Save();
}

void SubscriptionChecker::OnStart() {
    if (Platform::Prefs().GetInt(FoldedKey) == 1) {
        return;
    }
    Platform::Prefs().SetInt(FoldedKey, 1);
    DataManagement::SubscriptionData& subscriptions = PlayerSave().subscriptionData;
    float totalSeconds = 0;
    for (const ESubscription type : EnumValues<ESubscription>()) {
        // Relies on UnlimitLife1 to UnlimitLife8 standing together in the enumeration.
        const bool isNumbered = type >= ESubscription::UnlimitLife1 && type <= ESubscription::UnlimitLife8;
        if (const auto old = subscriptions.GetScription(type);
            isNumbered && old && old->IsActivated() && old->isActivated) {
            // Only whole seconds carry over: 90.7 and 30.5 seconds left make 120.
            totalSeconds += static_cast<float>(std::trunc((old->endTime - TimeManager::Now()).TotalSeconds()));
            subscriptions.Cancel(old);
        }
    }
    if (totalSeconds > 0) {
        subscriptions.RegisterNewSubscription(ESubscription::UnlimitLife, totalSeconds);
        subscriptions.Save();
    }
}

// The bonus balance is tested once, before the loop, because the first token given would make the
// same test pass. A holder of Vip1Token and Vip3Token gets two.
void VipBonusTimeRewardHandler::OnStart() {
    if (PurchaseHandler::IsValid(EResource::BonusTimeToken, 1)) {
        return;
    }
    for (const EResource level : {EResource::Vip1Token, EResource::Vip2Token, EResource::Vip3Token}) {
        if (PurchaseHandler::IsValid(level, 1)) {
            RewardHandler::Grant(EResource::BonusTimeToken, 1, false);
        }
    }
    PlayerSave().Save();
}

void DailyCheckInHandler::OnStart() {
    if (!std::exchange(GlobalProperty::IsCheckedIn, true)) {
        PlayerSave().userData.CheckIn();
    }
}

Task<> DailyGiftCheckInHandler::CheckIn() {
    co_await Delay(DailyGiftDelaySeconds, WhileAlive());
    std::vector<Reward> rewards;
    for (const auto& [type, key] : DailyGiftConfigs) {
        const auto subscription = PlayerSave().subscriptionData.GetScription(type);
        // Compares dates, not hours: after a claim at 23:50 the next gift is due at 00:10.
        if (subscription && subscription->IsActivated() &&
            TimeManager::Today() > subscription->lastDailyGiftClaimed.Date()) {
            std::ranges::move(RewardHandler::GetRewards(ConfigValue(key).GetString()), std::back_inserter(rewards));
            subscription->lastDailyGiftClaimed = TimeManager::Now();
        }
    }
    if (!rewards.empty()) {
        RewardHandler::GrantRewards(rewards);
        // Saved before the panel opens, so the gift does not depend on how the panel is closed.
        PlayerSave().Save();
        co_await RewardPanel::Open(std::move(rewards));
    }
}

void UnclaimRewardHandler::OnEnable() {
    for (auto& [mode, progress] : PlayerSave().playData.data) {
        // The exchange empties the list before paying, so enabling this again does not pay the
        // same entries twice.
        for (const std::string& entry : std::exchange(progress.unclaimedRewards, {})) {
            RewardHandler::GrantRewards(RewardHandler::GetRewards(entry));
        }
    }
    PlayerSave().Save();
}
