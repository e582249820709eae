/*
 * Plays the race from its invitation to its payout and checks what the player sees, what the save
 * holds and which coins arrive. The helpers write straight into the save to create a race, then
 * drive the screens by tapping, while passing time brings a race to its end. The save has to be
 * loaded before it is written, so the helpers start the game first. One test restarts the same
 * phone several times, to show that state and prize outlast a kill. The table at the end brings up
 * the race screens in chosen states.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Live/Race/RaceHandler.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "support/Content.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using DataManagement::ERaceState;
using DataManagement::EResource;
using Drive::Driver;

constexpr int RaceSeconds = 1800;
constexpr int LastPlaceCoins = 40;

// Gives a reference into the live save, so creating a race through it changes what the game itself
// reads.
DataManagement::RaceData& Race() {
    return PlayerSave().raceData;
}

// Creates the race directly instead of earning it by wins. The name carries an opening tag and a
// broken closing one, so that a screen that reads markup in names would show it wrongly. A
// positive waitSeconds leaves the race waiting, so that it can't be joined yet.
void OpenInvitation(Driver& game, int waitSeconds = 0) {
    StartAtLevel(game, 18);
    PlayerSave().userData.SetUserName("<b>Wolfgang</b");
    Race().CreateRace(waitSeconds, 0);
    game.Tap("Race");
    game.UntilScreen("SmartRaceStartPanel");
}

void JoinRace(Driver& game) {
    OpenInvitation(game);
    game.Tap("Join");
    game.UntilScreen("SmartRaceProgressPanel");
}

TEST(Race, RunsFromTheWinThatEarnsItToItsPrize) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 18);
        // Opponent 1 gets a short range and the other three one that lies above RaceSeconds. One
        // win after joining is then enough for second place: one racer ahead, three behind.
        for (int opponent = 1; opponent <= 4; ++opponent) {
            SetConfig(fmt::format("SmartRace_OpponentTimeRequire_{}", opponent),
                      opponent == 1 ? "100-120" : "2000-3000");
        }
        PlayerSave().progressData.totalRaceOfDay = 0;
        // One win short of the requirement, so the button still refuses and the very next win
        // creates the race.
        PlayerSave().progressData.totalWinOfDay = RaceHandler::winRequire.GetInt() - 1;
        game.Tap("Race");
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("Race is not available."));
        game.Tap("Play");
        WinLevel(game);
        ASSERT_EQ(Race().GetState(), ERaceState::Waiting);
        game.UntilScreen("EndGamePanel");
        game.Tap("Race");
        // No name has been set in this test, so the game asks for one first. Applying the proposal
        // unchanged gives the name that starts with "Player" below.
        game.UntilScreen("PlayerNameEditPanel");
        game.Tap("Apply");
        game.Tap("JoinLocked");
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("Race will be started soon!"));
        PassTime(game, 60);
        game.Tap("Join");
        game.UntilScreen("SmartRaceProgressPanel");
        EXPECT_THAT(Race().Player()->userName, testing::StartsWith("Player"));
        // The journal entries are dumped into one string, so both texts are found whatever their
        // order or number.
        const std::string scheduled = Json(Journalled("notifications", "schedule")).dump();
        EXPECT_THAT(scheduled, testing::HasSubstr("The race has started."));
        EXPECT_THAT(scheduled, testing::HasSubstr("The race has ended."));

        // The race was opened from the end screen, before the level's reward was collected. The
        // balance has to rise once the player goes on from there.
        const int beforePayout = Balance(EResource::Coin);
        game.Tap("Continue");
        game.UntilScreenGone("EndGamePanel");
        EXPECT_GT(Balance(EResource::Coin), beforePayout) << "the level's own reward is lost";
        PassTime(game, 0);
        WinLevel(game);
        LeaveEndScreen(game, "Home");
        game.UntilScreen("HomePanel");
        game.Tap("Race");
        PassTime(game, RaceSeconds);
        EXPECT_TRUE(game.Shows("You got 300"));
        EXPECT_TRUE(game.Shows("for 2nd place"));
        // Read after the result is shown but before anything is claimed. The claim brings the 300
        // named on the screen, and the bonus after the advertisement brings another 100.
        const int coins = Balance(EResource::Coin);
        game.Tap("Claim");
        game.Tap("Great!");
        game.Tap("Bonus");
        WatchAd(game);
        game.Tap("Great!");
        game.Wait(3);
        EXPECT_EQ(Balance(EResource::Coin), coins + 300 + 100);
        EXPECT_FALSE(game.FindButton("Claim")->enabled);
        EXPECT_FALSE(game.FindButton("Bonus")->enabled);
    });
}

TEST(Race, TheHomeButtonTellsHowTheRaceStandsASecondAfterItComesUp) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 18);
        PlayerSave().userData.SetUserName("Ann");
        // The race can be joined at once. Its invitation is dismissed below with Back, so the race
        // is still unjoined when the home screen comes up.
        Race().CreateRace(0, RaceSeconds);
        WinLevel(game);
        game.UntilScreen("SmartRaceStartPanel");
        game.Back();
        game.UntilScreenGone("SmartRaceStartPanel");
        LeaveEndScreen(game, "Home");
        game.UntilScreen("HomePanel");
        // The home screen has come in, and its buttons have been there for less than a second.
        game.Wait(0.4f);
        EXPECT_FALSE(game.Shows("Join"));
        // Together with the 0.4 seconds above this makes one full second.
        game.Wait(0.6f);
        EXPECT_TRUE(game.Shows("Join"));
    });
}

TEST(Race, OutlastsMidnightsAndKillsAndPaysOnce) {
    // One phone serves all the runs, so the save of a killed run is what the next one starts from.
    Phone phone;
    phone.options.now = "2026-12-26T23:50:00";
    phone.Run([&](Driver& game) {
        OpenInvitation(game);
        game.Tap("Join");
        game.UntilScreen("SmartRaceStartBanner");
        // The notes belong to the phone, not to the game, and so carry the balance over the kills
        // to the last run.
        phone.notes["coins"] = Balance(EResource::Coin);
        Phone::Kill();
    });
    // Fifteen minutes after joining, across midnight: 900 of the 1800 seconds have gone, so the
    // race must still be running, with the player and four opponents.
    phone.options.now = "2026-12-27T00:05:00";
    phone.Run([](Driver& game) {
        UntilStarted(game);
        EXPECT_EQ(Race().GetState(), ERaceState::InProgress);
        EXPECT_EQ(Race().racers.size(), 5);
    });
    phone.options.now = "2026-12-28T09:00:00";
    phone.Run([](Driver& game) {
        UntilStarted(game);
        game.UntilScreen("SmartRaceProgressPanel");
        // The result is on the screen but unclaimed when the game dies, so the next start has to
        // show it again.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        game.UntilScreen("SmartRaceProgressPanel");
        game.Tap("Claim");
        // Killed right after the claim. The last run must neither lose the prize nor offer it a
        // second time.
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        game.Wait(2);
        EXPECT_FALSE(game.IsOpen("SmartRaceProgressPanel"));
        EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"].get<int>() + LastPlaceCoins);
    });
}

TEST(Race, IsNotCreatedOverAnUnclaimedResultWhichTheNextWinShows) {
    Phone().Run([](Driver& game) {
        JoinRace(game);
        game.Tap("Continue");
        UntilRoundStarts(game);
        PassTime(game, RaceSeconds);
        PlayerSave().progressData.totalRaceOfDay = 0;
        // Both counters would allow a new race at this win. The old result, still unclaimed, has
        // to come first.
        PlayerSave().progressData.totalWinOfDay = RaceHandler::winRequire.GetInt();
        WinLevel(game);
        game.UntilScreen("SmartRaceProgressPanel");
        EXPECT_TRUE(game.Shows("for 5th place"));
        EXPECT_EQ(Race().GetState(), ERaceState::Lock);
    });
}

TEST(Race, InvitesOnTheFirstWinScreenAfterItOpens) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 18);
        Race().CreateRace(0, 0);
        WinLevel(game);
        game.UntilScreen("SmartRaceStartPanel");
    });
}

TEST(Race, SurvivesBadRangesNoNamesAndNoPrize) {
    Phone phone;
    phone.Run([&](Driver& game) {
        // The table keeps its header but no rows, which leaves no names to give the opponents.
        ReplaceTables(phone.folder, {{"SmartRace", "Country | UserName\n"}});
        OpenInvitation(game);
        int opponent = 0;
        // One bad range for each of the four opponents: empty, not a number, upper end below the
        // lower, and three parts.
        for (const char* range : {"", "fast", "80-40", "1-2-3"}) {
            SetConfig(fmt::format("SmartRace_OpponentTimeRequire_{}", ++opponent), range);
        }
        // The player wins no level and ends fifth, so this empties the very prize that is claimed
        // below. The claim must still clear the stake.
        SetConfig("RaceRewards_5", "");
        game.Tap("Join");
        game.UntilScreen("SmartRaceProgressPanel");
        EXPECT_TRUE(game.Shows("<b>Wolf"));
        EXPECT_TRUE(game.Shows("Player"));
        PassTime(game, RaceSeconds);
        EXPECT_TRUE(game.Shows("5th place"));
        game.Tap("Claim");
        EXPECT_FALSE(Race().HasStake());
    });
}

// Each entry names a screen and gives the steps that bring it up. A suffix tells apart several
// states of the same panel.
const ScreenCases screens{
    {"SmartRaceStartPanel", [](Driver& game) { OpenInvitation(game); }},
    {"SmartRaceStartPanel_Waiting", [](Driver& game) { OpenInvitation(game, 60); }},
    {"SmartRaceStartBanner",
     [](Driver& game) {
         OpenInvitation(game);
         game.Tap("Join");
         // It closes by itself in game time.
         Time::SetScale(0);
     },
     ScreenCase::Never},
    {"SmartRaceProgressPanel",
     [](Driver& game) {
         JoinRace(game);
         for (int level = 0; level < 7; ++level) {
             Race().Player()->FinishLevel(150);
         }
         // 1500 of the 1800 seconds leave the race running, so the panel shows standings and not
         // yet a result.
         PassTime(game, 1500);
         game.Wait(3);
     }},
    {"SmartRaceProgressPanel_Result",
     [](Driver& game) {
         JoinRace(game);
         PassTime(game, RaceSeconds);
         game.Wait(3);
     }},
    {"EndGamePanel_Race",
     [](Driver& game) {
         EnterLevel(game, 2);
         // This case is played at level 2 where the others use 18, so the unlock level is lowered
         // before the win.
         SetConfig("RaceLevelUnlock", "1");
         Race().CreateRace(60, 0);
         WinLevel(game);
     },
     "Next"},
};

}  // namespace
