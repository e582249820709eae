/*
 * Plays the lucky spin, the lucky gift and the daily gift, and checks what they pay by the rise in
 * the summed balances. Tests start at a level that unlocks the feature, note Prizes, press the
 * button and wait for the turn or the reward screen before they compare. The balance has to be
 * noted after the last turn has paid and before the next begins, or one prize counts for another.
 * The daily gift is also followed across a kill and a day's change.
 */
#include "Engine/Audio/AudioSource.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/ItemTable.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/LuckySpin/LuckySpinPanel.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using DataManagement::EResource;
using Drive::Driver;

// Has to cover a whole turn and its payment, since the tests compare balances straight after this
// wait.
constexpr float TurnSeconds = 8;

// The feature's name serves twice: "DailyGift" is the button to tap, and "DailyGiftPanel" the
// screen to wait for.
void Open(Driver& game, int mainLevel, const std::string& feature) {
    StartAtLevel(game, mainLevel);
    game.Tap(feature);
    game.UntilScreen(feature + "Panel");
}

/// The sum of everything that a lucky turn can pay.
int Prizes() {
    using enum EResource;
    // Adding unlike resources is fine because the tests look at differences: a prize of 3 coins
    // and one of 3 tickets both raise the sum by 3. Spending one of these resources would lower
    // it.
    int sum = 0;
    for (const EResource resource : {Coin, Ticket, UndoToken, UnscrewToken, TimeToken, HammerToken}) {
        sum += Balance(resource);
    }
    return sum;
}

const ScreenCases Cases{
    {"LuckySpinPanel", [](Driver& game) { Open(game, 6, "LuckySpin"); }},
    {"LuckyGiftPanel", [](Driver& game) { Open(game, 20, "LuckyGift"); }},
    {"DailyGiftPanel", [](Driver& game) { Open(game, 6, "DailyGift"); }},
};

TEST(LuckySpin, EachMarkGivesOneSpinThatPaysTheSlotUnderThePointer) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 13);
        // At level 13 two marks have been passed, so two rounds spin. The third tap, after the
        // loop, gets the notice instead of the panel.
        for (int mark = 0; mark < 2; ++mark) {
            game.Tap("LuckySpin");
            game.UntilScreen("LuckySpinPanel");
            const int before = Prizes();
            game.Tap("Spin");
            // Back during the turn must not close the panel: the wheel is looked up in it after
            // the wait.
            game.Back();
            game.Wait(TurnSeconds);
            const auto* wheel = UI::PanelManager::Instance->Root().GetInChildren<LuckySpinWheel>();
            ASSERT_TRUE(wheel);
            EXPECT_EQ(Prizes() - before, wheel->SlotUnderPointer().rewardPackage.value);
            for (const Engine::Label* label : wheel->Root().GetAllInChildren<Engine::Label>()) {
                // The remainder folds whole turns away and lands between -180 and 180, so a label
                // at 359.8 degrees counts as -0.2 and passes.
                EXPECT_NEAR(std::remainder(label->Root().Rotation(), 360.0f), 0, 0.5f)
                    << label->Text() << " stands askew";
            }
            EXPECT_EQ(Balance(EResource::LuckyWheelTicket), 0);
            game.Back();
            game.UntilScreenGone("LuckySpinPanel");
        }
        game.Tap("LuckySpin");
        game.Until([&] { return game.Shows("Complete 3 more levels to spin"); }, "the notice");
    });
}

/// The win screen's bar rolls its number up from 0: the last mark given, when above 0, rolls in once more with its
/// tick as the bar sets off, and then each level won since.
TEST(LuckySpin, TheWinScreensBarRollsInTheLastMarkAgainAndEachLevelSince) {
    // With marks at 5, 10 and 20, the first row has been given mark 5 and has won 7 levels: one
    // tick for the 5, then one each for 6 and 7. The second row has been given no mark, so the
    // ticks are for levels 1, 2 and 3.
    const struct {
        int nextMark;
        int wonLevel;
        int ticks;
    } rows[] = {{1, 7, 3}, {0, 3, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.wonLevel);
        Phone().Run([&](Driver& game) {
            StartAtLevel(game, row.wonLevel);
            SetConfig("LuckyWheel_LevelMark", "5,10,20");
            PlayerSave().propertyData.SetInt("LuckyWheelLevel", row.nextMark);
            int ticks = 0;
            // The comparison adds 1 for the tick's clip and 0 for other sounds.
            Engine::AudioSource::onPlayed.Add(
                [&](const Engine::AudioClip& clip, float) { ticks += clip.Name() == "lucky_tick"; });
            game.Tap("Play");
            WinLevel(game);
            game.UntilScreen("EndGamePanel");
            game.Wait(3);
            EXPECT_EQ(ticks, row.ticks);
        });
    }
}

TEST(LuckySpin, OnceEveryMarkIsHandedOutTheButtonDoesNothing) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 120);
        // With two tickets in hand, a lack of tickets cannot be why the button does nothing, and a
        // ticket spent by mistake would show.
        SetBalance(EResource::LuckyWheelTicket, 2);
        const auto expectInert = [&](const char* why) {
            SCOPED_TRACE(why);
            game.Tap("LuckySpin");
            game.Wait(1);
            EXPECT_THAT(game.Screens(), testing::ElementsAre("HomePanel"));
            EXPECT_EQ(Balance(EResource::LuckyWheelTicket), 2);
        };
        PlayerSave().propertyData.SetInt("LuckyWheelLevel", 10);
        expectInert("all ten marks handed out");
        SetConfig("LuckyWheel_LevelMark", "5,ten");
        expectInert("the table's ten marks, which stand in for a list that does not read, handed out");
    });
}

TEST(LuckySpin, ThreeAdvertisementsBuyThreeSpinsAndNoMore) {
    Phone().Run([](Driver& game) {
        Open(game, 6, "LuckySpin");
        game.Tap("Spin");
        // The spin before the loop uses up the one that the level brought. Each round first waits
        // for the turn before it to pay, so that its prize is not counted as this round's.
        for (int advertisement = 0; advertisement < 3; ++advertisement) {
            game.Wait(TurnSeconds);
            // Without tickets, the spin has to be paid for with an advertisement. The balance is
            // cleared before Prizes is read because tickets are part of that sum.
            SetBalance(EResource::Ticket, 0);
            const int before = Prizes();
            game.Tap("Spin");
            WatchAd(game);
            game.Wait(TurnSeconds);
            EXPECT_GT(Prizes(), before);
        }
        const int before = Prizes();
        game.Tap("Spin");
        game.Wait(TurnSeconds);
        EXPECT_FALSE(game.FindButton("Spin")->enabled);
        EXPECT_EQ(Prizes(), before);
    });
}

TEST(LuckyGift, ATurnThatIsCutShortStillPays) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 20);
        SetBalance(EResource::LuckyWheelTicket, 1);
        game.Tap("LuckyGift");
        game.UntilScreen("LuckyGiftPanel");
        const int before = Prizes();
        game.Tap("Spin");
        // Here Back does close the panel in mid-turn, and the prize has to arrive without it.
        game.Back();
        game.UntilScreenGone("LuckyGiftPanel");
        game.Wait(TurnSeconds);
        EXPECT_GT(Prizes(), before);
        EXPECT_EQ(Balance(EResource::LuckyGiftToken), 1);
        EXPECT_EQ(Balance(EResource::LuckyWheelTicket), 0);
    });
}

TEST(DailyGift, PaysOnceADayEvenAcrossAKill) {
    Phone phone;
    phone.Run([&](Driver& game) {
        Open(game, 6, "DailyGift");
        // A new player cannot claim on the first day; a day of 86,400 seconds has to pass.
        EXPECT_FALSE(game.FindButton("Claim")->enabled);
        PassTime(game, 24 * 3600);
        const int before = Prizes();
        game.Tap("Claim");
        game.UntilScreen("RewardPanel");
        EXPECT_GT(Prizes(), before);
        // Noted after the claim, so the second run can show both that the gift was kept and that a
        // claim on the same day adds nothing.
        phone.notes = Prizes();
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        Open(game, 6, "DailyGift");
        game.Tap("Claim");
        game.Until([&] { return game.Shows("Please come back later."); }, "the refusal");
        EXPECT_EQ(Prizes(), phone.notes);
        game.UntilScreenGone("QuickNoticePopUp");
        PassTime(game, 24 * 3600);
        game.Tap("Claim");
        game.UntilScreen("RewardPanel");
        EXPECT_GT(Prizes(), phone.notes);
        // Two claims on two successive days, with a kill and a refused claim between them, make a
        // streak of 2.
        EXPECT_EQ(PlayerSave().dailyGiftData.streak, 2);
    });
}

}  // namespace
