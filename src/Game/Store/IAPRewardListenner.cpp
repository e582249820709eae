/*
 * Turns an announced purchase into goods, and tokens into the benefits they stand for.
 * `OnPurchased` grants and saves the rewards, marks the transaction as paid and only then queues
 * the reward screens. Any rise of a token in the resource data, bought or not, arrives in
 * `OnUpdated`, which starts a subscription, removes advertisements or unlocks a pass track.
 * `SubscriptionVerifier` does the reverse: it looks for subscriptions that have ended and takes
 * back their tokens. Both directions share the `TimedTokens` table, so a new timed token needs a
 * row there.
 */
#include "Game/Store/IAPRewardListenner.h"

#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/LifeService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Store/IAPService.h"
#include "Platform/Host.h"

namespace {
using DataManagement::EResource;
using DataManagement::ESubscription;
using Game::RewardHandler;
using Service::AdService;
using Service::IAPService;
using Service::PlayerDataService;

const ConfigValue BonusIAPReward1("BonusIAPReward1");
const ConfigValue BonusIAPReward2("BonusIAPReward2");
/// From this price in the product table on, a purchase brings the second bonus.
constexpr float DearPrice = 4;
constexpr float BeforeRewardsSeconds = 0.2f;
constexpr float BeforeBonusSeconds = 0.45f;
constexpr float SweepSeconds = 300;

// Links a token to the subscription it starts and to the configuration key that holds the
// duration.
struct TimedToken {
    EResource token;
    ESubscription subscription;
    std::string durationKey;  ///< Empty for a token that starts nothing.
};

// Several tokens may lead to one subscription with different durations. The last row has no
// duration key, so its token starts nothing, but it is still cleared with the others when
// `UnlimitLife` ends.
const TimedToken TimedTokens[] = {
    {EResource::Vip1Token, ESubscription::Vip1, "Subscription_Vip1_Duration"},
    {EResource::Vip2Token, ESubscription::Vip2, "Subscription_Vip2_Duration"},
    {EResource::Vip3Token, ESubscription::Vip3, "Subscription_Vip3_Duration"},
    {EResource::RemoveAd72HToken, ESubscription::RemoveAd72H, "Subscription_RemoveAd72H_Duration"},
    {EResource::UnlimitLife1Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife1_Duration"},
    {EResource::UnlimitLife2Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife2_Duration"},
    {EResource::UnlimitLife3Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife3_Duration"},
    {EResource::UnlimitLife4Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife4_Duration"},
    {EResource::UnlimitLife5Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife5_Duration"},
    {EResource::UnlimitLife6Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife6_Duration"},
    {EResource::UnlimitLife7Token, ESubscription::UnlimitLife, "Subscription_UnlimitLife7_Duration"},
    {EResource::UnlimitLife8Token, ESubscription::UnlimitLife, ""},
};

void Subscribe(const TimedToken& timed) {
    const ConfigValue duration(timed.durationKey);
    if (timed.subscription == ESubscription::UnlimitLife) {
        PlayerSave().subscriptionData.RegisterNewSubscription(timed.subscription, duration.GetFloat());
        // Fills the lives up to the maximum: with a maximum of 5 and 3 lives left it grants 2. A
        // player who already has more than the maximum is granted 0, not a negative amount.
        RewardHandler::Grant(EResource::Life, std::max(0, Service::Get<LifeService>().Max() - LifeService::Life()),
                             false);
    } else {
        // Every timed token outside `UnlimitLife`, the VIP ones included, also removes
        // advertisements.
        Service::Get<AdService>().RemoveAd();
        PlayerSave().subscriptionData.RegisterNewSubscription(timed.subscription,
                                                              static_cast<float>(duration.GetInt()));
    }
}

}  // namespace

DataManagement::SeasonPass* IAPRewardListenner::VipTrackOf(EResource passToken) {
    using DataManagement::ESeasonPass;
    DataManagement::SavePackage& save = PlayerSave();
    if (passToken == EResource::EventPassToken) {
        return save.eventPassData.GetPass(ESeasonPass::Vip);
    }
    // Any token other than `EventPassToken` is taken as the season's. The season pass comes first,
    // and the season mission is asked only when there is no season pass data.
    return save.seasonPassData ? save.seasonPassData->GetPass(ESeasonPass::Vip)
                               : save.seasonMissionData->GetPass(ESeasonPass::Vip);
}

void IAPRewardListenner::OnCreate() {
    // Before anything in the scene starts, because that may grant a token.
    PlayerSave().resourceData.onUpdated.Add(this, &IAPRewardListenner::OnUpdated);
    IAPService::onPurchased.Add(this, &IAPRewardListenner::OnPurchased);
}

void IAPRewardListenner::OnStart() {
    // Releases the deliveries that `IAPService` holds back while there is no payer. `OnCreate` has
    // subscribed to `onPurchased` by then, so a released delivery finds its listener.
    IAPService::payer = this;
}

void IAPRewardListenner::OnPurchased(const IAP::Product& product) {
    const IAPProductEntity* row = Service::DatabaseService::IAPProductTable().GetItem(product.baseID);
    std::vector<Reward> rewards = RewardHandler::GetRewards(row ? row->rewards : "");
    // Also covers a product without a row, whose rewards are read from an empty text; the code
    // below reads `row` without a test. Failing here leaves the transaction unmarked, so it does
    // not count as paid.
    if (rewards.empty()) {
        Fail("The product '{}' has no rewards", product.baseID);
    }
    // The price in the table decides, not what the store charged: 3.99 brings the first bonus,
    // 4.00 the second.
    const std::vector<Reward> bonus =
        RewardHandler::GetRewards((row->defaultPrice < DearPrice ? BonusIAPReward1 : BonusIAPReward2).GetString());
    Platform::Preferences& prefs = Platform::Prefs();
    prefs.SetInt(IAPService::PurchaseCountPreference, prefs.GetInt(IAPService::PurchaseCountPreference) + 1);
    // From here to `MarkPaid` nothing may wait. A `co_await` in between could let the game end
    // with the goods saved and the transaction unmarked, and the next delivery would grant them
    // again.
    RewardHandler::GrantRewards(rewards);
    RewardHandler::GrantRewards(bonus);
    PlayerDataService::Save();
    IAPService::MarkPaid(product);

    // The row's own bonus column is for show only.
    std::ranges::copy(RewardHandler::GetRewards(row->bonusRewards), std::back_inserter(rewards));
    // The goods are already granted and saved, so the screens only display them. The new task
    // receives the previous one and takes its place, which forms a queue of purchases.
    showing = ShowRewards(showing, std::move(rewards), bonus);
}

// The lists are taken by value because the coroutine goes on after `OnPurchased` has returned and
// its locals are gone.
Task<> IAPRewardListenner::ShowRewards(Task<> earlier, std::vector<Reward> rewards, std::vector<Reward> bonus) {
    co_await WaitUntil([earlier] { return earlier.IsDone(); }, WhileAlive());
    co_await Delay(BeforeRewardsSeconds, WhileAlive());
    // The inner `co_await` yields the opened panel, the outer one waits until the player closes
    // it.
    co_await (co_await RewardPanel::Open(rewards))->WaitForClose();
    if (!bonus.empty()) {
        co_await Delay(BeforeBonusSeconds, WhileAlive());
        co_await (co_await UI::PanelManager::Open<IAPBonusRewardPanel>(UI::Key::IAPBonusRewardPanel, bonus))
            ->WaitForClose();
    }
}

void IAPRewardListenner::OnUpdated(EResource type, int value, int previousValue) {
    // A token that was taken back, or set again to what it was, starts nothing.
    if (value <= 0 || value <= previousValue) {
        return;
    }
    const auto timed = std::ranges::find(TimedTokens, type, &TimedToken::token);
    // A timed token with an empty key falls through to the `return` below, as does any ordinary
    // resource such as coins, so neither causes a save.
    if (timed != std::end(TimedTokens) && !timed->durationKey.empty()) {
        Subscribe(*timed);
    } else if (type == EResource::RemoveAdToken) {
        Service::Get<AdService>().RemoveAd();
    } else if (type != EResource::SeasonPassToken && type != EResource::EventPassToken) {
        return;
    } else if (DataManagement::SeasonPass* track = VipTrackOf(type)) {
        track->isLocked = false;
    }
    PlayerDataService::Save();
}

void SubscriptionVerifier::Check() {
    DataManagement::SubscriptionData& record = PlayerSave().subscriptionData;
    // Walks a copy, so that changes to the record made by `Cancel` in the loop cannot invalidate
    // the iteration.
    for (const auto snapshot = record.subscriptions; const auto& [type, subscription] : snapshot) {
        // Picks the entries whose stored flag still says active while `IsActivated()` no longer
        // does. An entry that was cancelled before has the flag cleared and is passed over.
        if (subscription && subscription->isActivated && !subscription->IsActivated()) {
            Cancel(type);
            // Asked after the tokens are taken back, so that the answer no longer counts them.
            if (PlayerDataService::IsAd()) {
                Service::Get<AdService>().SetIsAd(true);
            }
            PlayerDataService::Save();
            record.Cancel(subscription);
        }
    }
}

void SubscriptionVerifier::OnStart() {
    // Catches what ran out while the game was closed. After that a subscription may outlast its
    // end by up to 300 seconds, the time between two sweeps.
    Check();
    sweeping.Repeat(SweepSeconds, Check);
}

void SubscriptionVerifier::Cancel(ESubscription type) {
    DataManagement::ResourceData& resources = PlayerSave().resourceData;
    // Clears every token of the subscription, whichever one started it, since the record does not
    // go by token here.
    for (const TimedToken& timed : TimedTokens) {
        if (timed.subscription == type) {
            resources.Set(timed.token, 0);
        }
    }
    if (type == ESubscription::Vip1 || type == ESubscription::Vip2 || type == ESubscription::Vip3) {
        // Lowered by one instead of set to 0, so that any further bonus time tokens stay with the
        // player.
        resources.Add(EResource::BonusTimeToken, -1);
    }
}
