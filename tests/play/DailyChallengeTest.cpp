/*
 * Plays the daily challenge from the calendar to the end screen and checks what is paid, what is
 * kept and which days are offered. OpenCalendar sets up the player; PayForToday and CatchUp go on
 * from it into a round, by coins for today or by an ad for an earlier day, and Win finishes that
 * round. A Phone that is run twice keeps its save, which is how the tests see what outlives a
 * restart, a kill or a change of month; its date is set before the run.
 */
#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/DailyChallenge/LevelScreens.h"
#include "Game/GameModes/DailyChallenge/ScreenKeys.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;

// Has to equal the game's built-in price: no test sets a valid one, and the checks for 0 coins
// after paying rely on it.
constexpr int Price = 20;

bool IsFinished(int day) {
    return PlayerSave().dailyChallengeData.IsChallengeFinished(day);
}

/// With the month's first days finished.
void OpenCalendar(Driver& game, int finishedDays = 0) {
    // The challenge opens at level 3 and the player stands at 4. Both settings are made before the
    // game is brought to that level.
    SetConfig("DailyChallenge_UnlockLevel", "3");
    SetConfig("EndGame_X2Chance", "1");
    StartAtLevel(game, 4);
    // Leaves one token for each finished day, as a win does. With 0 days the challenge's save is
    // not touched, so a second run still finds what the first one left.
    for (int day = 1; day <= finishedDays; ++day) {
        PlayerSave().dailyChallengeData.CheckForNewMonth();
        PlayerSave().dailyChallengeData.FinishDay(day);
        SetBalance(EResource::ChallengeToken, day);
    }
    game.Tap("DailyChallenge");
    game.UntilScreen("DailyChallengePanel");
}

void PayForToday(Driver& game) {
    OpenCalendar(game);
    SetBalance(EResource::Coin, Price);
    // No day is tapped first, because the calendar opens on today.
    game.Tap("Coin");
}

// Returns when the ad is over, not when the round starts: day 1 stops at its tutorial, and for
// other days the callers wait for the round themselves.
void CatchUp(Driver& game, std::string_view day) {
    OpenCalendar(game);
    game.Tap(day);
    game.Tap("Ad");
    WatchAd(game);
}

void Win(Driver& game) {
    WinRound(game);
    game.UntilScreen("DailyChallengeEndGamePanel");
    game.Wait(2.5f);  // The reward counts up before the buttons answer.
}

TEST(DailyChallenge, TheFirstDayIsExplainedWonAndPaidOnceWithItsWholeBonus) {
    Phone phone;
    // Day 1 is the one that brings the tutorial, which must be closed with Ok before the round can
    // be won.
    phone.options.now = "2027-05-01T12:00:00";
    phone.Run([](Driver& game) {
        PayForToday(game);
        game.UntilScreen("DailyChallengeGameTutPanel");
        game.Tap("Ok");
        Win(game);
        game.Tap("Multiply");
        WatchAd(game);
        game.Tap("Next");
        game.UntilScreen("HomePanel");
        // The price took the coins to 0, so the 100 is all reward.
        EXPECT_EQ(Balance(EResource::Coin), 100);
    });
    phone.Run([](Driver& game) {
        OpenCalendar(game);
        EXPECT_EQ(Balance(EResource::Coin), 100);
        EXPECT_EQ(Balance(EResource::ChallengeToken), 1);
        EXPECT_TRUE(game.Shows("Challenge is already finished"));
        // Without this button the same day cannot be paid for, and so not rewarded, a second time.
        EXPECT_FALSE(game.FindButton("Coin"));
    });
}

TEST(DailyChallenge, APriceThatDoesNotReadGivesWayToTheBuiltInOne) {
    Phone().Run([](Driver& game) {
        // Neither value can be used: the method is unknown and the price is negative. The Coin
        // button and a balance that falls from 20 to 0 show that both defaults took over.
        SetConfig("DailyChallenge_PayMethod", "Gold");
        SetConfig("DailyChallenge_PayPrice", "-20");
        PayForToday(game);
        game.UntilScreen("DailyChallengeGamePanel");
        EXPECT_EQ(Balance(EResource::Coin), 0);
    });
}

TEST(DailyChallenge, AnEarlierDayIsLostReplayedAndKeptThroughAKillUntilTheMonthEnds) {
    Phone phone;
    phone.Run([](Driver& game) {
        CatchUp(game, "Day2");
        UntilRoundStarts(game);
        SetTimeLeft(0.25f);
        game.UntilScreen("TimeOfferPanel");
        game.Back();
        game.UntilScreen("LosePanel");
        EXPECT_TRUE(game.Shows("Day 2"));
        EXPECT_FALSE(game.Shows("Level 2"));
        EXPECT_FALSE(IsFinished(2));
        game.Tap("Replay");
        UntilRoundStarts(game);
        // Cleared once the replay runs, so the 50 found after the restart can only come from this
        // win.
        SetBalance(EResource::Coin, 0);
        WinRound(game);
        // Killed before the end screen is left, so the day, the coins and the token must already
        // be stored by the win itself.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        OpenCalendar(game);
        EXPECT_TRUE(IsFinished(2));
        EXPECT_EQ(Balance(EResource::Coin), 50);
        EXPECT_EQ(Balance(EResource::ChallengeToken), 1);
    });
    // Day 2 also lies before the 5th of this later month, so it would show as finished if the old
    // record were carried over.
    phone.options.now = "2027-01-05T12:00:00";
    phone.Run([](Driver& game) {
        OpenCalendar(game);
        EXPECT_FALSE(IsFinished(2));
        EXPECT_EQ(Balance(EResource::ChallengeToken), 0);
    });
}

TEST(DailyChallenge, TheLastDayOfALongMonthIsTheLastBoard) {
    Phone phone;
    phone.options.now = "2027-05-31T12:00:00";
    phone.Run([](Driver& game) {
        PayForToday(game);
        UntilRoundStarts(game);
        // CurrentLevel counts from 0, so one more gives the number of the board.
        EXPECT_EQ(RunningLevel().Session->CurrentLevel + 1, Game::Rounds::TotalLevels(Game::EGameMode::DailyChallenge));
        Win(game);
        EXPECT_TRUE(game.Shows("Day 31"));
        game.Tap("Home");
        game.UntilScreen("HomePanel");
        EXPECT_TRUE(IsFinished(31));
        EXPECT_EQ(Balance(EResource::Coin), 80);
    });
}

TEST(DailyChallenge, AWinWithoutRewardsStillLeadsHome) {
    Phone().Run([](Driver& game) {
        PayForToday(game);
        UntilRoundStarts(game);
        // Opened by hand with an empty list of rewards, without winning the round. The call is not
        // waited for; the driver sees the panel arrive.
        UI::PanelManager::Open<DailyChallengeEndGamePanel>(UI::Key::DailyChallengeEndGamePanel, *RunningLevel().Session,
                                                           3, std::vector<Reward>{})
            .Forget();
        game.UntilScreen("DailyChallengeEndGamePanel");
        game.Wait(1);
        game.Tap("Multiply");
        WatchAd(game);
        game.Tap("Home");
        game.UntilScreen("HomePanel");
        EXPECT_EQ(Balance(EResource::Coin), 0);
    });
}

TEST(DailyChallenge, TheCalendarPutsTodayUnderItsWeekdayAndOffersNoLaterDay) {
    // The first of a month, the last day of one that starts on a Saturday and so spreads over six
    // weeks, and a leap day.
    const struct {
        const char* date;
        const char* title;
        int day;
        const char* weekday;
    } cases[] = {
        {"2027-05-01", "May,2027", 1, "Sat"},
        {"2027-05-31", "May,2027", 31, "Mon"},
        {"2028-02-29", "February,2028", 29, "Tue"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.date);
        Phone phone;
        phone.options.now = fmt::format("{}T12:00:00", each.date);
        phone.Run([&](Driver& game) {
            OpenCalendar(game);
            EXPECT_TRUE(game.Shows(each.title));
            EXPECT_TRUE(game.Shows(fmt::format("Play day {} now", each.day)));
            // Covers both a day still to come, Day2 on the 1st, and one that the month does not
            // have, Day32 or Day30.
            EXPECT_FALSE(game.FindButton(fmt::format("Day{}", each.day + 1)));
            const auto texts = game.Texts();
            // Both centres must lie within 2 pixels of each other, so a month that starts in the
            // wrong column fails.
            EXPECT_NEAR(game.FindButton(fmt::format("Day{}", each.day)).value().pixels.Centre().x,
                        std::ranges::find(texts, each.weekday, &Drive::SeenText::text)->pixels.Centre().x, 2);
        });
    }
}

TEST(DailyChallenge, AGiftPaysOnceItsMedalsAreWonAndOnlyOnce) {
    Phone().Run([](Driver& game) {
        // Six tokens are enough for Gift2 but not for Gift7.
        OpenCalendar(game, 6);
        SetBalance(EResource::Coin, 0);
        // This tap claims the gift. In the loop, Gift2 is already claimed and Gift7 not yet
        // earned, so both only show what they hold, and the 100 coins are a single payment.
        game.Tap("Gift2");
        for (const char* gift : {"Gift2", "Gift7"}) {
            game.Tap(gift);
            game.UntilScreen("QuickRewardViewPopUp");
            game.Back();
        }
        game.Wait(2);
        EXPECT_EQ(Balance(EResource::Coin), 100);
    });
}

const ScreenCases screens{
    {"DailyChallengePanel",
     [](Driver& game) {
         OpenCalendar(game, 9);
         game.Tap("Gift2");
         game.Wait(2);
     }},
    {"DailyChallengePanel_SixWeeks",
     [](Driver& game) {
         UntilSaveLoaded(game);
         // Moves the clock on by 36 days. This comes before the calendar is set up, so that the
         // two finished days belong to the month it will show.
         TimeManager::SetCheatSecond(36 * 24 * 3600);
         OpenCalendar(game, 2);
         game.Tap("Day12");
     }},
    {"DailyChallengeGameTutPanel", [](Driver& game) { CatchUp(game, "Day1"); }, "Ok"},
    {"DailyChallengeGamePanel",
     [](Driver& game) {
         // Later days are not offered, so this needs a default date no earlier than the 20th.
         CatchUp(game, "Day20");
         UntilRoundStarts(game);
     },
     ScreenCase::Never},
    {"LosePanel_Daily",
     [](Driver& game) {
         CatchUp(game, "Day3");
         UntilRoundStarts(game);
         SetTimeLeft(0.25f);
         game.UntilScreen("TimeOfferPanel");
         game.Back();
     },
     "Home"},
    {"DailyChallengeEndGamePanel",
     [](Driver& game) {
         PayForToday(game);
         Win(game);
     },
     "Home"},
};

}  // namespace
