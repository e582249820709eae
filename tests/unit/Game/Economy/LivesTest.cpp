/*
 * These tests check how lives are spent, grow back with time and are suspended by an unlimited
 * subscription. The fixture starts a LifeService with fixed settings; the tests then move the
 * clock with SkipSeconds and let the service tick with driver.Wait, or use Restart to let time
 * pass while no service runs. The last test reads the texts that the views show.
 */
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/LifeService.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "support/Player.h"
#include "support/SaveStage.h"
#include "support/Saves.h"

namespace {

using DataManagement::EResource;
using DataManagement::ESubscription;

// The config is set before the service starts: at most 5 lives, one back every 60 seconds.
class Lives : public SaveStage {
protected:
    Lives() {
        SetConfig("MaxLife", "5");
        SetConfig("LifeGenerateTime", "60");
        lives->OnStarted().Forget();
    }

    // The service is stopped before the clock moves and the save is loaded again, so whatever it
    // grants on starting comes from the stored time alone.
    void Restart(int secondsLater) {
        lives->OnDestroyed().Forget();
        SkipSeconds(secondsLater);
        Reload();
        lives->OnStarted().Forget();
    }

    std::shared_ptr<LifeService> lives = std::make_shared<LifeService>();
};

TEST_F(Lives, ComeBackOneAPeriodAndKeepTheTimeAlreadyWaited) {
    EXPECT_EQ(lives->Life(), 5);
    lives->UseLife();
    SkipSeconds(30);
    // Spending more does not restart the period: 30 of its 60 seconds are over and 30 remain.
    // After 120 more, at 150 seconds, two lives have come back, 1 + 2 = 3. The wait of 1.1 seconds
    // lets a tick pass, leaving 29 until second 180.
    lives->ConsumeLife(3);
    EXPECT_EQ(lives->GetGenerateTimeLeft(), 30);
    SkipSeconds(120);
    driver.Wait(1.1f);
    EXPECT_EQ(StoredBalance(EResource::Life), 3);
    EXPECT_EQ(lives->GetGenerateTimeLeft(), 29);

    // A life that falls due between two ticks is not lost to one spent just then.
    SkipSeconds(30);
    // The fourth life fell due at second 180, before this one is spent, so 3 + 1 - 1 = 3.
    lives->ConsumeLife(1);
    driver.Wait(1.1f);
    EXPECT_EQ(lives->Life(), 3);

    Restart(86400);
    EXPECT_EQ(lives->Life(), 5);
    driver.Wait(1.1f);
    EXPECT_TRUE(PlayerSave().lifeData.lastUpdated.IsZero());
}

TEST_F(Lives, AnOddClockGivesNoLifeAndAnOddRefillTimeTheTablesOwn) {
    lives->ConsumeLife(5);
    // The clock now stands an hour before the stored time. That must neither give lives nor
    // lengthen the wait beyond one period.
    Restart(-3600);
    EXPECT_EQ(std::pair(lives->Life(), lives->GetGenerateTimeLeft()), std::pair(0, 60));

    // Seven is above the maximum of 5, so no refill is running. Raising the maximum to 9 must not
    // turn the day that passes into lives.
    lives->AddLife(7);
    SetConfig("MaxLife", "9");
    Restart(86400);
    EXPECT_EQ(std::pair(lives->Life(), lives->GetGenerateTimeLeft()), std::pair(7, 60));

    const int tableTime = std::stoi(Service::DatabaseService::ConfigTable().Get("LifeGenerateTime")->value);
    for (const char* refill : {"soon", "0", "-60"}) {
        // Back to 7 for each setting. One period of the table's own length must then give exactly
        // one life, 8.
        lives->ConsumeLife(lives->Life() - 7);
        SetConfig("LifeGenerateTime", refill);
        Restart(tableTime);
        EXPECT_EQ(lives->Life(), 8) << refill;
    }
}

TEST_F(Lives, WhileUnlimitedNoneIsNeededOrTaken) {
    lives->ConsumeLife(4);
    PlayerSave().subscriptionData.RegisterNewSubscription(ESubscription::UnlimitLife, 10);
    lives->UseLife();
    EXPECT_TRUE(Game::PurchaseHandler::Purchase(EResource::Life, 1));
    EXPECT_EQ(lives->Life(), 1);
    PlayerSave().resourceData.Set(EResource::Life, 0);
    EXPECT_TRUE(lives->HasLife());
    // The subscription lasts 10 seconds and is over as soon as they have passed, which leaves the
    // player with the 0 lives set above.
    SkipSeconds(10);
    EXPECT_FALSE(lives->HasLife());
}

TEST_F(Lives, TheViewsFollowTheSubscriptionAsItIsNow) {
    Scenes::Build(UI::PanelManager::Instance->Root(), "Screen", [](Object& root) {
        Counters::Lives(root);
        UseLifeMarker::Build(root);
    });
    const auto shown = [&] {
        driver.Frames();
        std::set<std::string> texts;
        for (const Drive::SeenText& seen : driver.Texts()) {
            texts.insert(seen.text);
        }
        return texts;
    };
    using testing::UnorderedElementsAre;
    EXPECT_THAT(shown(), UnorderedElementsAre("5", "MAX", "-1"));
    // 3726 seconds are 62:06, and the frames drawn take the display just below that. Minutes run
    // past 60 instead of turning into hours, and the cost of a life is hidden.
    PlayerSave().subscriptionData.RegisterNewSubscription(ESubscription::UnlimitLife, 3726);
    EXPECT_THAT(shown(), UnorderedElementsAre("62:05"));
    SkipSeconds(4000);
    EXPECT_THAT(shown(), UnorderedElementsAre("5", "MAX", "-1"));
    lives->UseLife();
    EXPECT_THAT(shown(), UnorderedElementsAre("4", "01:00", "-1"));
    PlayerSave().subscriptionData.RegisterNewSubscription(ESubscription::UnlimitLife, 126);
    // 126 seconds are 02:06; three seconds and a few frames later 02:02 is left.
    driver.Wait(3);
    EXPECT_THAT(shown(), UnorderedElementsAre("02:02"));
}

}  // namespace
