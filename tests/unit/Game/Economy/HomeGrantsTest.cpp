/*
 * These tests run the handlers that hand out or convert things when the home screen opens, and
 * check that a second opening does not repeat the grant. A test prepares the save and the config,
 * runs a handler through LoadHome and compares balances, often those in the stored save. The last
 * test sets marks in the preferences, as an interrupted level leaves them, and listens for the
 * report.
 */
#include "Game/Economy/HomeGrants.h"

#include "Game/Economy/SessionTracker.h"
#include "Game/Economy/TicketExchange.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Platform/Host.h"
#include "support/Player.h"
#include "support/SaveStage.h"
#include "support/Saves.h"

namespace {

using DataManagement::EResource;
using DataManagement::ESubscription;
using Game::EGameMode;
using Platform::Prefs;

class HomeGrants : public SaveStage {
protected:
    // Adds the handler to a new object and lets time pass so that it can start and do its work.
    // Calling it twice with the same handler stands for coming home twice.
    template <class Handler>
    void LoadHome(float seconds = 0.1f) {
        NewObject().Add<Handler>();
        driver.Wait(seconds);
    }

    DataManagement::ResourceData& resources = PlayerSave().resourceData;
    DataManagement::SubscriptionData& subscriptions = PlayerSave().subscriptionData;
};

TEST_F(HomeGrants, UnclaimedRewardsArePaidOnceDespiteABadEntry) {
    // The entries with an unknown item and with an unreadable amount are skipped without holding
    // up those behind them: 40 + 2 coins and 1 hint token.
    PlayerSave().playData.GetData(EGameMode::Normal).unclaimedRewards = {"Coin,40", "Nothing,1", "Coin,x",
                                                                         "HintToken,1"};
    PlayerSave().playData.GetData(EGameMode::OneLine).unclaimedRewards = {"Coin,2"};
    LoadHome<UnclaimRewardHandler>();
    // The rewards must be gone from the stored save as well. If they were cleared in memory alone,
    // the second visit would pay again and end at 84 coins.
    Reload();
    LoadHome<UnclaimRewardHandler>();
    EXPECT_EQ(std::pair(Balance(EResource::Coin), Balance(EResource::HintToken)), std::pair(42, 1));
}

TEST_F(HomeGrants, GemsBecomeTicketsThoseGainedDuringTheWaitIncluded) {
    resources.Set(EResource::Gem, 75);
    LoadHome<TicketExchange>();
    // These gems arrive after the handler has started but before its panel opens. The exchange
    // must use the balance of that later moment, 75 + 76 = 151, and leave none behind.
    resources.Add(EResource::Gem, 76);
    driver.UntilScreen("TicketExchangePanel");
    EXPECT_TRUE(driver.Shows("-151") && driver.Shows("+3"));
    EXPECT_EQ(std::pair(StoredBalance(EResource::Gem), StoredBalance(EResource::Ticket)), std::pair(0, 3));
}

TEST_F(HomeGrants, OldUnlimitedLivesAreFoldedOnce) {
    // Each length is cut to whole seconds before adding: 3600 + 100 = 3700, where the sum of the
    // uncut values would give 3701. UnlimitLife3 has already run out and is left where it is, and
    // Vip1 is no unlimited life.
    subscriptions.RegisterNewSubscription(ESubscription::UnlimitLife2, 3600.7f);
    subscriptions.RegisterNewSubscription(ESubscription::UnlimitLife8, 100.7f);
    subscriptions.RegisterNewSubscription(ESubscription::UnlimitLife3, 0);
    subscriptions.RegisterNewSubscription(ESubscription::Vip1, 500);
    LoadHome<SubscriptionChecker>();
    // Registered after the first fold, so a second fold would show as 100 seconds more.
    subscriptions.RegisterNewSubscription(ESubscription::UnlimitLife1, 100);
    LoadHome<SubscriptionChecker>();
    const auto folded = subscriptions.GetScription(ESubscription::UnlimitLife);
    EXPECT_EQ(folded->endTime - folded->startTime, TimeSpan::FromSeconds(3700));
    EXPECT_FALSE(subscriptions.GetScription(ESubscription::UnlimitLife2));
    EXPECT_TRUE(subscriptions.GetScription(ESubscription::UnlimitLife3));
}

TEST_F(HomeGrants, VipsGetBonusTimeWhenTheyHaveNoneAndOneGiftADay) {
    resources.Set(EResource::Vip1Token, 1);
    resources.Set(EResource::Vip3Token, 1);
    LoadHome<VipBonusTimeRewardHandler>();
    // The player now has bonus time, so this visit must leave the 2 tokens from the first one as
    // they are.
    LoadHome<VipBonusTimeRewardHandler>();
    EXPECT_EQ(StoredBalance(EResource::BonusTimeToken), 2);

    constexpr int Day = 86400;
    SetConfig("Vip1_DailyGift", "Coin,1");
    SetConfig("Vip2_DailyGift", "Coin,10");
    subscriptions.RegisterNewSubscription(ESubscription::Vip1, 9 * Day);
    subscriptions.RegisterNewSubscription(ESubscription::Vip2, 2 * Day);
    // The day of subscribing brings nothing. A day later both gifts come, 1 + 10 = 11, and a
    // second visit that day adds none. Three days on Vip2 has run out, so 1 coin makes 12, and the
    // days without a visit are not made up for. Two visits paid, hence two reward panels.
    for (const auto& [daysLater, coins] : {std::pair(0, 0), {1, 11}, {0, 11}, {3, 12}}) {
        SkipSeconds(daysLater * Day);
        LoadHome<DailyGiftCheckInHandler>(1.2f);
        EXPECT_EQ(StoredBalance(EResource::Coin), coins);
    }
    EXPECT_THAT(driver.Screens(), testing::ElementsAre("RewardPanel", "RewardPanel"));
}

TEST_F(HomeGrants, AnEventsFirstGiftComesOnceAYear) {
    SetConfig("GameTheme", "Christmas");
    SetConfig("EventFirstReward", "BackGround5,1;Coin,5");
    LoadHome<EventGiftHandler>();
    LoadHome<EventGiftHandler>();
    // The mark carries the theme and the year, so in December 2027 the gift is due again and the
    // coins go from 5 to 10.
    EXPECT_EQ(PlayerSave().propertyData.GetInt("EventFirstReward_Christmas_2026"), 1);
    SkipTo({2027, 12, 1});
    LoadHome<EventGiftHandler>();
    EXPECT_EQ(StoredBalance(EResource::Coin), 10);
    EXPECT_EQ(PlayerSave().inventoryData.GetEquip(EItemGroupType::BackGround)->id, "BackGround5");
}

TEST_F(HomeGrants, AnEventsFirstGiftThatIsNoBackgroundIsKeptButNotWornAsOne) {
    SetConfig("GameTheme", "Christmas");
    SetConfig("EventFirstReward", "Bolt2,1");
    LoadHome<EventGiftHandler>();
    EXPECT_NE(PlayerSave().inventoryData.GetItem("Bolt2"), nullptr);
    // Wearing nothing in this slot is as good as wearing another background; what must not happen
    // is a bolt in it.
    const DataManagement::InventoryItem* worn = PlayerSave().inventoryData.GetEquip(EItemGroupType::BackGround);
    EXPECT_TRUE(!worn || worn->id != "Bolt2");
}

/// The parameter says whether a new level starts while the report is still due.
class InterruptedLevel : public HomeGrants, public testing::WithParamInterface<bool> {};

TEST_P(InterruptedLevel, IsReportedOnceAsItWasMarked) {
    // The marks of a level that was being played when the game ended. Mode 2 is reported as
    // ReradAro, with level 13 and round 1 as they stand here.
    for (const auto& [key, value] :
         {std::pair("LastPlayState", 1), {"LastPlayMode", 2}, {"LastPlayLevel", 13}, {"LastPlayRound", 1}}) {
        Prefs().SetInt(key, value);
    }
    std::vector<std::tuple<EGameMode, int, int, bool, ELoseReason>> reports;
    Messenger::AddListener<EventKey::OnGameFinished>(
        &driver, [&](Game::LevelSession& session, bool won, ELoseReason reason) {
            reports.emplace_back(session.GameMode, session.CurrentLevel, session.SubLevel, won, reason);
        });
    LoadHome<SessionTracker>();
    if (Game::LevelSession next; GetParam()) {
        // Starting a level overwrites the marks while the report is still pending, so the tracker
        // must have read them beforehand.
        Messenger::Broadcast<EventKey::OnLevelStart>(next);
    }
    // The second tracker also finds the time to report. The list must still hold one entry, a loss
    // with the reason LeaveGame.
    LoadHome<SessionTracker>(2);
    EXPECT_THAT(reports, testing::ElementsAre(std::tuple(EGameMode::ReradAro, 13, 1, false, ELoseReason::LeaveGame)));
    // A reported mark is removed, which gives the default -1. If a new level has started, the mark
    // is that level's own and must stay at 1.
    EXPECT_EQ(Prefs().GetInt("LastPlayState", -1), GetParam() ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(HomeGrants, InterruptedLevel, testing::Bool());

}  // namespace
