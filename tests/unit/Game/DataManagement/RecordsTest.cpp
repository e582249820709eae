/*
 * Exercises the records of a player's save, from balances and check-ins to mission seasons and
 * sales. The tests reach them through PlayerSave(), move the clock with SkipSeconds or SkipTo, and
 * compare fields, events or stored JSON. Where a test calls Reload, it checks that changes were
 * stored, and it fetches the records anew afterwards.
 */
#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "support/SaveStage.h"
#include "support/Saves.h"

namespace {

using namespace DataManagement;
using Records = SaveStage;
using testing::ElementsAre;

constexpr int Day = 86400;

TEST_F(Records, ABalanceStaysBetweenZeroAndTheLargestInt) {
    ResourceData& resources = PlayerSave().resourceData;
    std::vector<std::pair<int, int>> changes;
    resources.onUpdated.Add([&](EResource, int value, int previous) { changes.emplace_back(value, previous); });
    // INT_MAX on top of 100 stops at INT_MAX instead of overflowing; 0 changes nothing yet is
    // still announced; INT_MIN would then give -1 and stops at 0.
    for (const int amount : {100, INT_MAX, 0, INT_MIN}) {
        resources.Add(EResource::Coin, amount);
    }
    EXPECT_THAT(changes, ElementsAre(std::pair(100, 0), std::pair(INT_MAX, 100), std::pair(INT_MAX, INT_MAX),
                                     std::pair(0, INT_MAX)));

    EXPECT_TRUE(Service::PlayerDataService::IsAd());
    resources.Set(EResource::Vip2Token, 1);
    EXPECT_FALSE(Service::PlayerDataService::IsAd());
}

TEST_F(Records, ACheckInOnAnyOtherDayCountsADayAndClearsTheDailyCounters) {
    UserData& user = PlayerSave().userData;
    const auto checkIn = [&] {
        user.CheckIn();
        return std::pair(user.day, PlayerSave().progressData.totalLoginOfDay);
    };
    EXPECT_EQ(checkIn(), std::pair(0, 1));
    EXPECT_EQ(checkIn(), std::pair(0, 2));
    SkipSeconds(Day);
    EXPECT_EQ(checkIn(), std::pair(1, 1));
    // A clock set back also makes another day, so day goes up again and the daily count restarts.
    // Text that is no date is treated alike.
    SkipSeconds(-Day);
    EXPECT_EQ(checkIn(), std::pair(2, 1));
    user.lastCheckInDate = "garbage";
    EXPECT_EQ(checkIn(), std::pair(3, 1));
    // Nothing calls Save here, so CheckIn has to store its changes itself.
    Reload();
    EXPECT_EQ(PlayerSave().userData.day, 3);
}

TEST_F(Records, StreaksCountOnlyMainLevelsThatWerePlayedOut) {
    // Sends the end of a level as a message and reads the streaks straight after, so the listeners
    // must have run before Broadcast returns.
    const auto finish = [](Game::EGameMode mode, bool won, ELoseReason reason) {
        Game::LevelSession session{.GameMode = mode};
        Messenger::Broadcast<EventKey::OnGameFinished>(session, won, reason);
        return std::pair(PlayerSave().progressData.winStreak, PlayerSave().progressData.loseStreak);
    };
    using enum Game::EGameMode;
    EXPECT_EQ(finish(Normal, true, ELoseReason::None), std::pair(1, 0));
    EXPECT_EQ(finish(OneLine, true, ELoseReason::None), std::pair(1, 0));
    EXPECT_EQ(finish(Normal, false, ELoseReason::BackHome), std::pair(1, 0));
    EXPECT_EQ(finish(Normal, false, ELoseReason::LeaveGame), std::pair(1, 0));
    EXPECT_EQ(finish(Normal, false, ELoseReason::TimeOut), std::pair(0, 1));
}

TEST_F(Records, ASubscriptionIsExtendedFromItsEndOrIfLapsedFromNow) {
    SubscriptionData& subscriptions = PlayerSave().subscriptionData;
    int announced = 0;
    subscriptions.onSubscribed.Add([&](Subscription&) { ++announced; });
    subscriptions.onCancelled.Add([&](Subscription&) { --announced; });
    subscriptions.RegisterNewSubscription(ESubscription::Vip1, 3600);
    // The second purchase adds to the first: 3600 + 1800 = 5400 s. The subscription is active at
    // 5399 and no longer at 5400, so the end itself is excluded.
    subscriptions.RegisterNewSubscription(ESubscription::Vip1, 1800);
    SkipSeconds(5399);
    EXPECT_TRUE(subscriptions.IsScriptionActivated(ESubscription::Vip1));
    SkipSeconds(1);
    EXPECT_FALSE(subscriptions.IsScriptionActivated(ESubscription::Vip1));
    SkipSeconds(Day);
    subscriptions.RegisterNewSubscription(ESubscription::Vip1, 60);
    const auto vip = subscriptions.GetScription(ESubscription::Vip1);
    EXPECT_EQ(vip->endTime, TimeManager::Now().AddSeconds(60));

    subscriptions.Cancel(std::make_shared<Subscription>(*vip));
    EXPECT_EQ(announced, 1);
    // The count stands at 1 after the cancelling of an equal copy; two cancels of vip must lower
    // it just once.
    subscriptions.Cancel(vip);
    subscriptions.Cancel(vip);
    EXPECT_EQ(announced, 0);
}

TEST_F(Records, TheDailyGiftIsReadyOnAnyOtherDay) {
    DailyGiftData& gift = PlayerSave().dailyGiftData;
    EXPECT_FALSE(gift.IsReady() || gift.IsBonusReady());
    SkipSeconds(Day);
    gift.Claim();
    EXPECT_FALSE(gift.IsReady());
    EXPECT_TRUE(gift.IsBonusReady());
    gift.lastDailyGiftClaimed = "garbage";
    EXPECT_TRUE(gift.IsReady());
}

TEST_F(Records, TheChallengeCalendarStartsAfreshInAnotherMonthOrYear) {
    DailyChallengeData& calendar = PlayerSave().dailyChallengeData;
    // Each visit gives a date, whether it must reset the calendar, and the days in its month.
    // February 2028 comes right after February 2027, so comparing month numbers alone would miss
    // the change of year.
    const std::tuple<DateTime, bool, int> visits[] = {
        {{2027, 2, 1}, true, 28}, {{2027, 2, 28}, false, 28}, {{2028, 2, 3}, true, 29}, {{2028, 3, 1}, true, 31}};
    for (const auto& [date, isReset, days] : visits) {
        // Progress is put in before each visit, as a reset shows only when there is something to
        // clear.
        calendar.FinishDay(2);
        calendar.Get(1).isClaimed = true;
        PlayerSave().resourceData.Set(EResource::ChallengeToken, 4);
        SkipTo(date);
        calendar.CheckForNewMonth();
        EXPECT_EQ(calendar.dayChallenges.size(), days);
        EXPECT_EQ(calendar.IsChallengeFinished(2), !isReset);
        EXPECT_EQ(calendar.Get(1).isClaimed, !isReset);
        EXPECT_EQ(Balance(EResource::ChallengeToken), isReset ? 0 : 4);
    }
    // The loop claimed only entry 1, so entry 0 comes out of the reset already claimed.
    EXPECT_TRUE(calendar.Get(0).isClaimed);
    EXPECT_EQ(calendar.giftProgresses.size(), Service::DatabaseService::DailyChallengeTable().Total());
}

TEST_F(Records, MissionSeasonsRunToTheMonthsEndUnderRotatingTitles) {
    SeasonMissionData& mission = *PlayerSave().seasonMissionData;
    std::vector<std::string> seasons;
    for (int month = 0; month < 4; ++month) {
        // Gives the 15th of October, November, December and January, each past the end of the
        // season made before.
        SkipTo(DateTime(2027, 10, 15).AddMonths(month));
        ASSERT_TRUE(mission.HasSeasonEnded());
        mission.CreateNewSeason();
        seasons.push_back(mission.title + " " + mission.endDate.ToIso());
    }
    EXPECT_THAT(seasons, ElementsAre("Screw Pass 2027-11-01T00:00:00", "Screw Pass 2027-12-01T00:00:00",
                                     "Toolbox Pass 2028-01-01T00:00:00", "New Year 2028-02-01T00:00:00"));

    SeasonMission& vip = *mission.GetPass(ESeasonMission::Vip);
    // IsValid needs an unlocked pass, an index from 0 to Total() - 1 and no earlier claim of that
    // index.
    EXPECT_FALSE(vip.IsValid(0));
    vip.isLocked = false;
    vip.Claim(1);
    EXPECT_TRUE(vip.IsValid(0));
    EXPECT_FALSE(vip.IsValid(1) || vip.IsValid(-1) ||
                 vip.IsValid(Service::DatabaseService::SeasonMissionTable().Total()));
}

TEST_F(Records, ASaleHasOneDealAtATimeAndTheNextDaysFirstCheckInEndsEveryDeal) {
    SaleData& sales = PlayerSave().saleData;
    PlayerSave().userData.CheckIn();
    std::vector<ESaleID> created;
    Messenger::AddListener<EventKey::OnDealCreated>(&NewObject(),
                                                    [&](ESaleType, ESaleID saleID) { created.push_back(saleID); });
    sales.CreateDeal(ESaleType::HotDeal, ESaleID::HotDealList1, 3600);
    SkipSeconds(60);
    // Replaces the first hot deal, though that one still had 3540 s to run; the new one expires 60
    // s from now.
    sales.CreateDeal(ESaleType::HotDeal, ESaleID::HotDealList1, 60);
    sales.CreateDeal(ESaleType::FlashSale, ESaleID::FlashSaleList1, 2 * Day);
    EXPECT_THAT(created, ElementsAre(ESaleID::HotDealList1, ESaleID::HotDealList1, ESaleID::FlashSaleList1));
    ASSERT_EQ(sales.deals.size(), 2);
    EXPECT_EQ(sales.GetDeal(ESaleID::HotDealList1)->expireDate, TimeManager::Now().AddSeconds(60));

    SkipSeconds(60);
    // At the very second of its expiry the deal is neither expired nor active; one second later it
    // is expired, but still stored.
    EXPECT_FALSE(sales.GetDeal(ESaleID::HotDealList1)->IsExpired() || sales.IsDealActive(ESaleID::HotDealList1));
    SkipSeconds(1);
    EXPECT_TRUE(sales.GetDealOfType(ESaleType::HotDeal)->IsExpired());
    EXPECT_TRUE(sales.IsDealActive(ESaleID::FlashSaleList1));

    sales.GetOrCreateNew(ESalePlace::Home, ESaleID::SaleHomeList1);
    PlayerSave().userData.CheckIn();
    EXPECT_EQ(sales.deals.size(), 2);
    SkipSeconds(Day);
    PlayerSave().userData.CheckIn();
    // The flash sale had run for only about one of its two days, yet the new day's check-in drops
    // it along with the sale records, and the stored JSON shows that this was saved.
    EXPECT_EQ(StoredJson("SaleData"), R"({"deals":[],"sales":{"saleDatas":[],"sharedDatas":[]}})");
}

TEST_F(Records, ClearingAPlaceStartsTheSharedCountsOfItsSalesAgainAndTheOtherPlacesKeepTheirOwn) {
    const auto sale = [](ESalePlace place, ESaleID saleID) -> Sale& {
        return PlayerSave().saleData.GetOrCreateNew(place, saleID);
    };
    sale(ESalePlace::Home, ESaleID::SaleHomeList1).ShowBanner(ESaleID::ID_SaleHome1, true);
    sale(ESalePlace::Shop, ESaleID::SaleHomeList1).ShowBanner(ESaleID::ID_SaleHome1, false);
    // Set through Shop and read through Home after the reload, so both places must be joined to
    // one shared record again.
    sale(ESalePlace::Shop, ESaleID::SaleHomeList1).sharedData->index = 2;
    sale(ESalePlace::Shop, ESaleID::HotDealList1).ShowBanner(ESaleID::ID_HotDeal_HotDeal1, false);
    PlayerSave().saleData.Save();
    Reload();
    const Sale& home = sale(ESalePlace::Home, ESaleID::SaleHomeList1);
    // Home's own showCount is 1, while the shared banner count adds up both places: 1 + 1 = 2.
    EXPECT_EQ(std::tuple(home.showCount, home.autoShowCount, home.GetSharedBannerShowCount(ESaleID::ID_SaleHome1),
                         home.sharedData->index),
              std::tuple(1, 1, 2, 2));

    PlayerSave().saleData.DeleteSaleFromPlace(ESalePlace::Home);
    Reload();
    // The two records left are those of Shop. No Save precedes the reload, so the deletion has to
    // store itself.
    EXPECT_EQ(PlayerSave().saleData.sales.saleDatas.size(), 2);
    for (const ESaleID saleID : {ESaleID::SaleHomeList1, ESaleID::HotDealList1}) {
        const Sale& shop = sale(ESalePlace::Shop, saleID);
        // Shop keeps its own count of 1, while the shared index and banner counts are back to
        // nothing, also for HotDealList1, which only Shop had shown.
        EXPECT_EQ(std::tuple(shop.showCount, shop.sharedData->index, shop.sharedData->bannerShowCount.size()),
                  std::tuple(1, 0, 0u));
    }
}

}  // namespace
