/*
 * Plays High IQ from the mode screen through wins, losses and finished packs, and checks progress,
 * coins and the chest that a finished pack pays. OpenModes sets the configuration and progress,
 * Enter opens a level from there, and SkipToWinScreen ends it without playing. Rewards are noted
 * in the save as unclaimed until they are paid, which is what lets a chest outlast a kill. Further
 * tests cover bad remote values and the analytics of a level.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

// The modes that are played in packs, with High IQ standing for all of them.
namespace {

using DataManagement::EResource;
using Drive::Driver;
using Game::EGameMode;
using testing::ElementsAre;

constexpr int Chest = 200;
// Winning level 5 finishes the first pack, so tests start with 4 won to be one win away from the
// chest.
constexpr int LevelsPerPack = 5;

DataManagement::PlayByModeData& Progress() {
    return PlayerSave().playData.GetData(EGameMode::HighIQ);
}

/// Packs open at the main levels 3, 5, 7 and 9.
void OpenModes(Driver& game, int mainLevel, int won) {
    SetConfig("HighIQ_UnlockTier", "3,5,7,9");
    SetConfig("HighIQ_PackRewards", fmt::format("Coin,{};HammerToken,1", Chest));
    // Progress lives in the save, so it can be written only once that is loaded, and is set before
    // the game goes on to the main level.
    UntilSaveLoaded(game);
    Progress().level = won;
    StartAtLevel(game, mainLevel);
    // The purse is emptied so that later balances consist of the rewards alone.
    SetBalance(EResource::Coin, 0);
    game.Tap("Modes");
    game.UntilScreen("ChallengeModePanel");
}

void Enter(Driver& game, int mainLevel, int won) {
    OpenModes(game, mainLevel, won);
    game.Tap("HighIQ");
    UntilRoundStarts(game);
}

/// Gives the coins of the level itself.
int SkipToWinScreen(Driver& game) {
    // Read while the session is still running, before the finish below ends the level.
    const int coins =
        Game::RewardHandler::GetRewards(Game::Rounds::LevelOf(*RunningLevel().Session).Rewards).front().value;
    RunningLevel().Finish().Forget();
    game.UntilScreen("ChallengeEndGamePanel");
    game.Wait(1);
    return coins;
}

TEST(HighIQ, IsWonPaidLostAndReplayedWithoutItsWoodenBoard) {
    Phone().Run([](Driver& game) {
        Enter(game, 3, 0);
        // This mode runs without the wooden board, so none may be found in the scene.
        EXPECT_FALSE(Scenes::Find<Board>());
        WinRound(game);
        game.UntilScreen("ChallengeEndGamePanel");
        game.Wait(1.5f);
        EXPECT_TRUE(game.Shows("Level 1/5"));
        // An ordinary win in a pack has no chest to multiply.
        EXPECT_FALSE(game.FindButton("Multiply"));
        game.Tap("Next");
        UntilRoundStarts(game);
        // The reward of the first level, read before the second one is lost.
        EXPECT_EQ(Balance(EResource::Coin), 30);

        SetTimeLeft(0.25f);
        game.UntilScreen("TimeOfferPanel");
        game.Back();
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        UntilRoundStarts(game);
        // One level is won, so index 1 is the second level. Losing and replaying it must not move
        // the progress.
        EXPECT_EQ(RunningLevel().Session->CurrentLevel, 1);
        EXPECT_EQ(Progress().level, 1);
    });
}

TEST(Packs, AFinishedPackPaysItsChestAndTheNextOpensWithTheMainMode) {
    Phone().Run([](Driver& game) {
        Enter(game, 4, LevelsPerPack - 1);
        const int coins = SkipToWinScreen(game);
        EXPECT_TRUE(game.Shows("You've finished pack 1"));
        // The chest counts three times and the level's coins once: coins + 3 * 200.
        game.Tap("Multiply");
        WatchAd(game);
        game.UntilScreen("ChallengeModePanel");
        EXPECT_EQ(Balance(EResource::Coin), coins + 3 * Chest) << "the advertisement multiplies the chest alone";
        EXPECT_EQ(Progress().currentTier, 1);

        // The second pack needs main level 5 and the player is at 4. The locked button leads to
        // the main level, and winning that raises maxTier to 2.
        game.Tap("HighIQLocked");
        game.Tap("PlayNow");
        WinLevel(game);
        game.UntilScreen("EndGamePanel");
        EXPECT_EQ(Progress().maxTier, 2);
    });
}

TEST(Packs, TheChestPaysTheLevelsOwnRewardsWithItOnceForTwoPresses) {
    for (const bool multiplied : {false, true}) {
        SCOPED_TRACE(multiplied ? "multiplied" : "plain");
        Phone().Run([&](Driver& game) {
            Enter(game, 4, LevelsPerPack - 1);
            const int coins = SkipToWinScreen(game);
            // Noted as unclaimed while the win screen is still open: first the level's coins, then
            // the two parts of the chest.
            EXPECT_THAT(Progress().unclaimedRewards,
                        ElementsAre(fmt::format("Coin,{}", coins), fmt::format("Coin,{}", Chest), "HammerToken,1"));
            const int times = multiplied ? 3 : 1;
            if (multiplied) {
                SetConfig("EndGame_X2Chance", "0");
                game.Tap("Multiply");
                WatchAd(game);
                game.Tap("Multiply");
            } else {
                game.Tap("Next");
                // The second press goes to the place of the button on the screen, right after the
                // first.
                game.Tap(game.FindButton("Next")->pixels.Centre());
            }
            game.UntilScreen("ChallengeModePanel");
            game.Wait(3);
            EXPECT_EQ(Balance(EResource::Coin), coins + times * Chest);
            // The multiplier covers the whole chest, so there are 3 tokens with the advertisement
            // and 1 without.
            EXPECT_EQ(Balance(EResource::HammerToken), times);
            EXPECT_TRUE(Progress().unclaimedRewards.empty());
            // Two presses may start one advertisement at most, and the plain way starts none.
            EXPECT_EQ(Journalled("analytics", "AD_START_Reward").size(), multiplied ? 1u : 0u);
        });
    }
}

TEST(HighIQ, AQuitFromThePauseScreenKeepsTheLevelAndPaysNothing) {
    Phone().Run([](Driver& game) {
        Enter(game, 3, 2);
        game.Tap("Pause");
        game.UntilScreen("PausePanel");
        game.Tap("Home");
        game.Until([] { return !Game::Controller::IsGameLoaded(); }, "the level to end");
        // A payment that came late would still be caught by the checks below.
        game.Wait(2);
        EXPECT_EQ(Progress().level, 2);
        EXPECT_EQ(Balance(EResource::Coin), 0);
        EXPECT_TRUE(Progress().unclaimedRewards.empty());
    });
}

TEST(Packs, TheChestSurvivesAKillOnTheWinScreen) {
    Phone phone;
    phone.Run([&](Driver& game) {
        Enter(game, 4, LevelsPerPack - 1);
        phone.notes["coins"] = SkipToWinScreen(game);
        Phone::Kill();
    });
    // The first restart pays what was left unclaimed. The second shows that it is not paid again,
    // as the balance stays at coins + 200.
    for (int restart = 0; restart < 2; ++restart) {
        phone.Run([&](Driver& game) {
            UntilStarted(game);
            game.Wait(2);
            EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"].get<int>() + Chest);
        });
    }
}

TEST(Packs, RemoteValuesThatDoNotReadOrOverflowGiveWayToTheBuiltInOnes) {
    // Three pairs of unlock levels and pack size: text that is no number, the largest 32-bit
    // integer, on which further arithmetic would overflow, and an empty list with a pack size of
    // zero.
    for (const auto& [unlocks, perPack] : {std::pair{"x,30", "abc"}, {"5,2147483647", "2147483647"}, {"", "0"}}) {
        SCOPED_TRACE(fmt::format("{} {}", unlocks, perPack));
        Phone().Run([&](Driver& game) {
            SetConfig("HighIQ_UnlockTier", unlocks);
            SetConfig("HighIQ_LevelPerTier", perPack);
            UntilSaveLoaded(game);
            // Replaces the whole progress, so fields not named here go back to their defaults.
            Progress() = {.level = 2, .maxTier = 2};
            StartAtLevel(game, 30);
            game.Tap("Modes");
            game.UntilScreen("ChallengeModePanel");
            // The built-in pack size shows on the screen, not the remote one.
            EXPECT_TRUE(game.Shows(fmt::format("Level 2/{}", LevelsPerPack)));
            game.Tap("HighIQ");
            UntilRoundStarts(game);
        });
    }
}

TEST(Packs, ARemotePackSizePastItsRangeIsTheTablesOnTheScreenAndForTheChest) {
    Phone().Run([](Driver& game) {
        // This one reads as a number but is too large to be used. The screen and the chest must
        // agree on the fallback: "Level 4/5" before the win, and the chest after it.
        SetConfig("HighIQ_LevelPerTier", "2000000");
        OpenModes(game, 4, LevelsPerPack - 1);
        EXPECT_TRUE(game.Shows(fmt::format("Level {}/{}", LevelsPerPack - 1, LevelsPerPack)));
        game.Tap("HighIQ");
        UntilRoundStarts(game);
        const int coins = SkipToWinScreen(game);
        EXPECT_TRUE(game.Shows("You've finished pack 1"));
        EXPECT_THAT(Progress().unclaimedRewards,
                    ElementsAre(fmt::format("Coin,{}", coins), fmt::format("Coin,{}", Chest), "HammerToken,1"));
    });
}

TEST(Packs, AfterTheLastLevelMoreAreComing) {
    Phone().Run([](Driver& game) {
        // Main level 9 opens the fourth pack as well, so nothing but the end of the levels can
        // hold the player back.
        Enter(game, 9, Game::Rounds::TotalLevels(EGameMode::HighIQ) - 1);
        SkipToWinScreen(game);
        game.Tap("Next");
        game.UntilScreen("ChallengeModePanel");
        EXPECT_FALSE(game.FindButton("HighIQ"));
        game.Tap("HighIQComingSoon");
        game.UntilScreen("QuickNoticePopUp");
    });
}

TEST(LevelTracker, ReportsLevelsAndRoundsAndCountsTheDaysWins) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 2);
        RunningLevel().ReplayLevel().Forget();
        UntilRoundStarts(game);
        WinLevel(game);
        // Turns each event into one line of level, mode, reason and success. A missing reason or
        // success becomes "-", so the expected lists also show which fields were not sent.
        const auto sent = [](std::string_view name) {
            std::vector<std::string> lines;
            for (const Json& parameters : Journalled("analytics", name)) {
                lines.push_back(fmt::format("{} {} {} {}", parameters.value("level", ""),
                                            parameters.value("level_mode", ""), parameters.value("reason", "-"),
                                            parameters.value("success", "-")));
            }
            return lines;
        };
        // Two starts of level and round: the first entry and the replay.
        EXPECT_THAT(sent("level_start"), ElementsAre("2 Tracking_Level - -", "21 Tracking_Round - -",
                                                     "2 Tracking_Level - -", "21 Tracking_Round - -"));
        // On a replay the level's end is reported before the round's; on a win the round's end
        // comes first. The two also write their success differently, "False" against "false".
        EXPECT_THAT(sent("level_end"), ElementsAre("2 Tracking_Level Replay False", "21 Tracking_Round Replay false",
                                                   "21 Tracking_Round - true", "2 Tracking_Level None True"));
        // The replayed attempt does not count as a win.
        EXPECT_EQ(PlayerSave().progressData.totalWinOfDay, 1);
    });
}

const ScreenCases screens{
    {"ChallengeModePanel", [](Driver& game) { OpenModes(game, 9, 7); }},
    {"ChallengeModePanel_Locked", [](Driver& game) { OpenModes(game, 2, 0); }},
    {"ChallengeEndGamePanel",
     [](Driver& game) {
         // One level won makes this the second of its pack, an ordinary win without a chest.
         Enter(game, 9, 1);
         SkipToWinScreen(game);
     },
     "Home"},
    {"ChallengeEndGamePanel_Chest",
     [](Driver& game) {
         Enter(game, 9, LevelsPerPack - 1);
         SkipToWinScreen(game);
     },
     "Next"},
    {"GamePanel_HighIQ", [](Driver& game) { Enter(game, 9, 12); }, ScreenCase::Never},
    {"NormalModeRedirectPanel",
     [](Driver& game) {
         // Main level 2 is below the first unlock at 3, so the mode is still locked and its button
         // leads to the redirect panel.
         OpenModes(game, 2, 0);
         game.Tap("HighIQLocked");
     }},
};

}  // namespace
