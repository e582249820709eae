/*
 * Plays whole levels from start to end screen and checks what the player sees, pays and keeps when
 * they are won, lost, paused, restarted, interrupted or fail to load. Most tests enter a level,
 * force an outcome by emptying the board, setting the clock or broadcasting a loss, and then
 * follow the screens that come up. Restarts of the game are played by running the same Phone
 * twice, with notes carrying values from one run to the next. The closing part lists the steps
 * that bring up each screen and checks frame by frame that no board piece is drawn over the HUD.
 */
#include "Engine/Graphics/Visual.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Developer/DebugConsoleOptions.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Level/ObjectHelp.h"
#include "Game/Screens/Level/ObjectStuckPanel.h"
#include "Game/Screens/Level/PreLevelPanels.h"
#include "Game/Screens/Level/RoundNotices.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Platform/Host.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

#include <nlohmann/json.hpp>

namespace {
using DataManagement::EResource;
using Drive::Driver;
using Game::EGameMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using UI::PanelManager;

// The level in here is the number of levels won, which is also the zero-based index of the next
// one. A player who is in level 3 has 2 here, and the session's Level is 2 as well.
DataManagement::PlayByModeData& Progress() {
    return PlayerSave().playData.GetData(EGameMode::Normal);
}

float TimeLeft() {
    return RunningLevel().LevelTimer()->Time;
}

// Empties the board without playing it. The game takes notice in later frames, so callers wait for
// the next round or screen afterwards.
void ClearBoard() {
    for (const Ref<Block>& block : RunningLevel().LevelSpawner().CurrentLevelMap()->Blocks()) {
        block->KnockOff();
    }
}

void ClearNextRound(Driver& game) {
    UntilRoundStarts(game);
    // More than one help screen may come up in a row, so they are closed until none is left, with
    // half a second for the next to appear.
    while (Drive::CloseHelp(game)) {
        game.Wait(0.5f);
    }
    ClearBoard();
}

// The two screens come one after the other. Waiting for both in this order leaves the caller with
// the offer open and ready for a tap.
void RunOutOfTime(Driver& game) {
    SetTimeLeft(0);
    game.UntilScreen("TimeOutPanel");
    game.UntilScreen("TimeOfferPanel");
}

// The false says that the level was not won. It ends the round at once, whatever is on the board.
void Lose(ELoseReason reason) {
    Messenger::Broadcast<EventKey::LevelClear>(false, reason);
}

void FinishLastLevel(Driver& game) {
    EnterLevel(game, Game::Rounds::TotalLevels(EGameMode::Normal));
    // Jumps to the last round, as rounds count from zero: in a level of 3 rounds this restarts at
    // 2. One cleared board then finishes the game.
    RunningLevel().Restart(Game::Rounds::Count(*RunningLevel().Session) - 1).Forget();
    ClearNextRound(game);
    LeaveEndScreen(game, "Next");
    game.UntilScreen("ModeEndPanel");
}

TEST(LevelFlow, ANewPlayerWinsFiveLevelsGoesHomeAndFindsItAllAfterARestart) {
    Phone phone;
    phone.Run([&](Driver& game) {
        // No level is chosen here, because a new player is taken straight into the first one.
        UntilRoundStarts(game);
        const int coins = Balance(EResource::Coin);
        for (int level = 1; level <= 5; ++level) {
            UntilRoundStarts(game);
            EXPECT_TRUE(game.Shows(fmt::format("Level {}", level)));
            WinLevel(game);
            // The first four wins lead on to the next level, and the fifth goes home.
            LeaveEndScreen(game, level < 5 ? "Next" : "Home");
        }
        game.UntilScreen("HomePanel");
        EXPECT_GT(Balance(EResource::Coin), coins);
        EXPECT_FALSE(Game::Controller::IsGameLoaded());
        phone.notes["coins"] = Balance(EResource::Coin);
    });
    // The same phone starts again, so level and coins can only come from what the first run
    // stored. This time the game opens on the home screen.
    phone.Run([&](Driver& game) {
        game.UntilScreen("HomePanel");
        EXPECT_EQ(Progress().level, 5);
        EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"]);
    });
}

TEST(LevelFlow, KilledAtAnyFrameAfterTheLastBlockTheRewardIsPaidExactlyOnce) {
    // A kill leaves what the last frame stored, so a copy after each frame that changed it stands for every kill.
    std::array<Phone, 12> killed;
    Phone phone;
    phone.Run([&](Driver& game) {
        EnterLevel(game, 2);
        const int coins = Balance(EResource::Coin);
        ClearBoard();
        std::string stored;
        std::size_t copies = 0;
        // Called after each frame. Progress and balances are compared as one joined text, so a
        // change in either makes a copy. There is room for 12 copies, and the checked index throws
        // if more are needed.
        const auto copyIfChanged = [&] {
            const std::string now =
                Platform::Prefs().GetString("PlayData") + Platform::Prefs().GetString("ResourceData");
            if (std::exchange(stored, now) != now) {
                killed.at(copies++).CopyFrom(phone);
            }
        };
        const auto runUntil = [&](const std::function<bool()>& isDone) {
            game.Frames();
            game.Until(
                [&] {
                    copyIfChanged();
                    return isDone();
                },
                "the next step");
        };
        // Four seconds cover the end of the level up to its end screen. The watch then goes on
        // through the press on Next until the new level has a clock.
        runUntil([start = Time::Now()] { return Time::HasReached(start + 4); });
        game.Press(game.FindButton("Next").value().pixels.Centre());
        game.Release();
        runUntil([] { return !RunningLevel().isFinished && RunningLevel().LevelTimer(); });
        EXPECT_GT(Balance(EResource::Coin), coins);
        // Makes sure that different stored states were caught, or the runs below would prove
        // little.
        EXPECT_GE(copies, 2);
        phone.notes = {{"coins", Balance(EResource::Coin)}, {"copies", copies}};
    });
    // Each copy is started as if the game had been killed at that point. A reward that was not yet
    // paid has to be made up for, and one that was paid must not come again, so all copies end
    // with the same coins.
    for (Phone& each : std::span(killed).first(phone.notes["copies"])) {
        each.Run([&](Driver& game) {
            game.UntilScreen("HomePanel");
            // Leaves time for a second payment to show itself.
            game.Wait(3);
            EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"]);
            EXPECT_EQ(Progress().level, 2);
        });
    }
}

TEST(LevelFlow, EveryRoundIsAnnouncedAndItsBlocksEarnEventTokens) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 5);
        SetConfig("EventPass_Enable", "true");
        const int gifts = Balance(EResource::GiftToken);
        // Throws away the events of entering the level, so that the counts below cover only the
        // three rounds.
        game.TakeEvents();
        std::size_t blocks = 0;
        for (int round = 0; round < 3; ++round) {
            UntilRoundStarts(game);
            EXPECT_EQ(RunningLevel().Session->SubLevel, round);
            // Added up before the board is cleared, since the blocks are gone afterwards.
            blocks += RunningLevel().LevelSpawner().CurrentLevelMap()->Blocks().size();
            ClearBoard();
        }
        const auto events = game.TakeEvents();
        EXPECT_EQ(std::ranges::count(events, "OnRoundFinished"), 3);
        // The third round ends the game and not just the round, so three finished rounds give two
        // announcements and one finished game.
        EXPECT_EQ(std::ranges::count(events, "ShowRoundFinish"), 2);
        EXPECT_EQ(std::ranges::count(events, "OnGameFinished"), 1);
        // The reward is stored as text: 12 blocks over the three rounds would give
        // "EventToken,12".
        EXPECT_THAT(Progress().unclaimedRewards, Contains(fmt::format("EventToken,{}", blocks)));
        EXPECT_EQ(Balance(EResource::GiftToken), gifts + 1);
        EXPECT_EQ(Progress().level, 5);
    });
}

TEST(LevelFlow, TimeIsBoughtOnceThenDeclinedAndTheLevelReplayed) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        // Clears the first round, so the time runs out in the second and the replay below can be
        // seen to go back to the start.
        ClearBoard();
        UntilRoundStarts(game);
        SetBalance(EResource::Ticket, 1);
        const int lives = Balance(EResource::Life);
        RunOutOfTime(game);
        EXPECT_FALSE(game.FindButton("Ad"));
        game.Tap("Ticket");
        UntilRoundStarts(game);
        // The clock was at zero, so about a minute was bought, less the moment it has been running
        // since.
        EXPECT_NEAR(TimeLeft(), 59, 1);
        EXPECT_EQ(Balance(EResource::Ticket), 0);
        EXPECT_THAT(game.Screens(), ElementsAre("GamePanel"));

        RunOutOfTime(game);
        game.Tap("Ticket");
        game.UntilScreen("ShopPanel");
        // Longer than an unanswered offer lasts, as the next test shows. The offer must still be
        // there to decline, so its countdown has to wait while the shop covers it.
        game.Wait(12);
        game.Tap("Close");
        game.Tap("Decline");
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->Level, 2);
        EXPECT_EQ(RunningLevel().Session->SubLevel, 0);
        // The bought time cost a ticket and no life. Only the replay takes one.
        EXPECT_EQ(Balance(EResource::Life), lives - 1);
    });
}

TEST(LevelFlow, AnUnansweredTimeOfferIsDeclined) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 2);
        RunOutOfTime(game);
        game.Back();
        // The limit of one second tells a decline by Back from one by countdown, which the second
        // half of this test allows 11 seconds.
        game.UntilScreen("LosePanel", 1);
        game.Tap("Replay");
        UntilRoundStarts(game);
        RunOutOfTime(game);
        game.UntilScreen("LosePanel", 11);
    });
}

/// When the offer runs out, the lose screen opens where its buttons were. A finger that comes down there as it opens
/// meant the offer: it neither replays the level nor costs a life. The next tap, once the screen has been seen, does.
TEST(LevelFlow, ATapMeantForTheOfferIsNotTakenByTheLoseScreenThatReplacesIt) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        const int lives = Balance(EResource::Life);
        RunOutOfTime(game);
        // Only the position is kept, because the button itself goes away with the offer.
        const Vec2 offer = game.FindButton("Ad")->pixels.Centre();
        game.Until([&] { return game.IsOpen("LosePanel"); }, "the lose screen", 11);
        // A finger comes down every other frame, as the screen springs in and for a while after.
        constexpr float TappedForSeconds = 0.45f;
        // Measured on the unscaled clock, so a change in the speed of game time doesn't alter how
        // long the tapping lasts.
        for (const double end = Time::Now(Clock::Unscaled) + TappedForSeconds;
             !Time::HasReached(end, Clock::Unscaled);) {
            game.Press(offer);
            game.Release();
        }
        game.Wait(2);
        EXPECT_THAT(game.Screens(), ElementsAre("LosePanel"));
        // Proves that the taps did land on Replay. If the layout moved the button elsewhere, the
        // checks around this one would pass without testing anything.
        EXPECT_TRUE(game.FindButton("Replay")->pixels.Contains(offer));
        EXPECT_EQ(Balance(EResource::Life), lives);

        game.Tap("Replay");
        UntilRoundStarts(game);
        EXPECT_EQ(Balance(EResource::Life), lives - 1);
    });
}

TEST(LevelFlow, ABoardThatEmptiesAfterTheTimeRanOutStillWins) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        SetTimeLeft(0);
        // Long enough for the clock to have run out, yet before the time-out screen opens. This is
        // why RunOutOfTime, which waits for that screen, isn't used here.
        game.Wait(1.5f);
        ClearBoard();
        game.Wait(1);
        EXPECT_FALSE(game.IsOpen("TimeOutPanel"));

        UntilRoundStarts(game);
        SetBalance(EResource::Ticket, 1);
        RunOutOfTime(game);
        // The board empties beneath the offer. The ticket buys more time for a level that has
        // nothing left to do, so the win must follow within 2 seconds.
        ClearBoard();
        game.Tap("Ticket");
        game.UntilScreen("EndGamePanel", 2);
    });
}

TEST(LevelFlow, PausingStopsTheClockAndRestartingOrGoingHomeCostsALife) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        const int lives = Balance(EResource::Life);
        game.Back();
        game.UntilScreen("PausePanel");
        const float left = TimeLeft();
        game.Wait(2);
        // Exact equality, as a paused clock may not move at all.
        EXPECT_EQ(TimeLeft(), left);
        game.Tap("Resume");
        game.Wait(2);
        // Two seconds pass but only more than one has to be gone, which leaves room for the pause
        // screen to close.
        EXPECT_LT(TimeLeft(), left - 1);

        game.Tap("Pause");
        game.Tap("Life");
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->retryCount, 1);
        EXPECT_EQ(Balance(EResource::Life), lives - 1);

        game.Tap("Pause");
        game.Tap("Home");
        game.UntilScreen("HomePanel");
        // One life went on the restart and a second on going home in mid-level.
        EXPECT_EQ(Balance(EResource::Life), lives - 2);
        EXPECT_EQ(Progress().level, 2);
    });
}

TEST(LevelFlow, APlayerOutOfLivesCannotReplayUntilOneHasComeBack) {
    Phone phone;
    phone.Run([](Driver& game) {
        EnterLevel(game, 2);
        // The first replay uses up this one life, so the second loss meets a balance of zero.
        SetBalance(EResource::Life, 1);
        Lose(ELoseReason::Bomb);
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        UntilRoundStarts(game);
        Lose(ELoseReason::NoMove);
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        // The tap must do nothing, and there is no event to wait for when nothing happens, so a
        // second is given for a replay to start.
        game.Wait(1);
        EXPECT_TRUE(game.IsOpen("LosePanel"));
        EXPECT_EQ(Balance(EResource::Life), 0);
        game.Tap("Home");
        game.UntilScreen("MoreLifePanel");
        SetBalance(EResource::Ticket, 1);
        game.Tap("Ticket");
        // The life arrives some time after the tap, so the balance is watched until it does.
        game.Until([] { return Balance(EResource::Life) > 0; }, "a life");
        game.UntilScreenGone("MoreLifePanel");
        game.Tap("Play");
        UntilRoundStarts(game);
    });
}

TEST(LevelFlow, TheHudSellsAdRemovalAndSkipsARoundForAnAdvertisement) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 11);
        game.Tap("RemoveAdsInGame");
        ConfirmPurchase(game);
        EXPECT_FALSE(Service::PlayerDataService::IsAd());
        EXPECT_FALSE(game.FindButton("RemoveAdsInGame"));
        // One entry exactly: the purchase must be reported, and not twice.
        EXPECT_EQ(Journalled("analytics", "RemoveAd_Button_InGame_Success").size(), 1);
    });
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        SetConfig("SkipRound_PlayCount", "0");
        // With no tickets the button offers the skip for an advertisement, under a name of its
        // own.
        SetBalance(EResource::Ticket, 0);
        EnterLevel(game, 3);
        game.Tap("SkipRoundAd");
        WatchAd(game);
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->SubLevel, 1);
    });
}

TEST(LevelFlow, InTheBackgroundTheGameStandsStillAndTakesNoTaps) {
    Phone().Run([](Driver& game) {
        using Kind = Platform::InputEvent::Kind;
        EnterLevel(game, 3);
        const float left = TimeLeft();
        game.Send({Kind::Pause});
        // Both clocks are noted, because the unscaled one must stand still in the background too.
        // Timers that ignore the speed of game time would run on otherwise.
        const std::pair stoppedAt{Time::Now(), Time::Now(Clock::Unscaled)};
        // This tap must be dropped and not kept for later, which the last check of the test
        // confirms after the game has resumed.
        game.Tap("Pause");
        game.Wait(5);
        EXPECT_EQ(TimeLeft(), left);
        EXPECT_EQ(std::pair(Time::Now(), Time::Now(Clock::Unscaled)), stoppedAt);

        game.Send({Kind::Resume});
        // Right after resuming, the clocks must show the same times as before. The 5 seconds away
        // are not made up for in one leap.
        EXPECT_EQ(std::pair(Time::Now(), Time::Now(Clock::Unscaled)), stoppedAt);
        game.Wait(2);
        EXPECT_NEAR(TimeLeft(), left - 2, 0.3);
        EXPECT_FALSE(game.IsOpen("PausePanel"));
    });
}

TEST(LevelFlow, TokensStretchOrStopTheClock) {
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        // Both tokens and the multiplier are in place before the level starts, since the clock
        // gets its full time there.
        SetBalance(EResource::BonusTimeToken, 1);
        SetBalance(EResource::UnlimitToken, 1);
        SetConfig("BonusTimeMultiplier", "50");
        EnterLevel(game, 2);
        // A multiplier of 50 adds half as much again: a limit of 60 seconds becomes 90.
        const float full = static_cast<float>(Game::Rounds::TimeLimit(*RunningLevel().Session)) * 1.5f;
        // Can be compared exactly, because the unlimited token keeps the clock from running.
        EXPECT_EQ(TimeLeft(), full);
        // A colon on screen stands for the clock's text, which is hidden while time is unlimited.
        EXPECT_FALSE(game.Shows(":"));
        // Taking the token away in mid-level has to bring the clock back and set it running.
        SetBalance(EResource::UnlimitToken, 0);
        game.Wait(2);
        EXPECT_NEAR(TimeLeft(), full - 2, 0.3);
        EXPECT_TRUE(game.Shows(":"));
    });
}

TEST(LevelFlow, AListenerHoldsTheRoundAndARestartMeanwhileLeavesOneLevel) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 5);
        CompletionSource<> hold;
        // The round can't start until the listener's task is done, and that stays open until
        // SetResult is called below. This keeps the restart waiting for as long as the test needs.
        Messenger::AddListener<EventKey::OnLevelPreStart>(
            &game, [&](Game::PreStartPackage& package) { package.SetTask(hold.GetTask()); }, Messenger::Permanent);
        RunningLevel().Restart(0).Forget();
        // The second restart has to come while the first is half done, with one of its maps queued
        // and the others still to come.
        game.Until([] { return !RunningLevel().isFinished && RunningLevel().LevelSpawner().Queue.size() == 1; },
                   "the first map");
        RunningLevel().Restart(0).Forget();
        game.Wait(4);
        EXPECT_FALSE(game.IsOpen("GamePanel"));
        hold.SetResult();
        UntilRoundStarts(game);
        EXPECT_THAT(game.Screens(), ElementsAre("GamePanel"));
        // Level 5 has three rounds and so three maps. Maps left by the first restart would make
        // the queue longer.
        EXPECT_EQ(RunningLevel().LevelSpawner().Queue.size(), 3);
    });
}

TEST(LevelFlow, ALevelStartedTwiceInQuickSuccessionRunsOnceInTheOpen) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 5);
        Game::Controller::StartMainMode().Forget();
        // Half a second is enough for the first start to be under way, but not for its round to
        // have begun.
        game.Wait(0.5f);
        Game::Controller::StartMainMode().Forget();
        UntilRoundStarts(game);
        game.Wait(3);
        EXPECT_EQ(Scenes::World().GetAllInChildren<Game::GameController>().size(), 1u);
        // The cover drawn between scenes must be gone as well, or the level would run unseen
        // behind it.
        EXPECT_FALSE(Game::Transitioner::Controller::Instance().IsShown());
        EXPECT_THAT(game.Screens(), ElementsAre("GamePanel"));
        EXPECT_EQ(RunningLevel().Session->Level, 4);
    });
}

TEST(LevelFlow, ALevelStartedWhileARoundIsWonTakesOverWithoutFault) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 5);
        Game::Controller::StartLevel(EGameMode::Normal, Game::Controller::GetCurrentSession(EGameMode::Normal))
            .Forget();
        // For a moment the old level and the new one both have a controller. The round is finished
        // right then, so the win falls into the handover.
        game.Until([] { return Scenes::World().GetAllInChildren<Game::GameController>(false).size() == 2; },
                   "the next level's controller");
        RunningLevel().Finish().Forget();
        // Waits for the outgoing controller to be destroyed, so the round checked afterwards
        // belongs to the level that took over.
        game.UntilEvent("OnGameDestroy");
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->SubLevel, 0);
    });
}

TEST(LevelFlow, ALevelThatFailsToLoadLeadsHomeWithANotice) {
    // Round 0 fails while the level is being opened, and round 1 only shows its failure once the
    // first board has been cleared.
    for (const int brokenRound : {0, 1}) {
        Phone().Run([brokenRound](Driver& game) {
            StartAtLevel(game, 3);
            Game::LevelSession session;
            session.CurrentLevel = 2;
            // Puts a loader that fails in place of the round's map. It has to be registered before
            // Play is tapped, so that the level finds it when it loads.
            Assets::Register<Game::Level::LevelMapSO>(
                Game::Level::LevelMapSO::Address(Game::Rounds::Room(session, brokenRound).map),
                []() -> std::shared_ptr<Game::Level::LevelMapSO> { Fail("unreadable"); });
            game.Tap("Play");
            if (brokenRound > 0) {
                UntilRoundStarts(game);
                ClearBoard();
            }
            game.UntilScreen("MessagePanel");
            EXPECT_TRUE(game.IsOpen("HomePanel"));
            // The list must hold this one error and no other, so a follow-up error would fail the
            // test as well.
            EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
        });
    }
}

TEST(LevelFlow, ABoardWithANumberThatNoBoardCanUseLeadsHomeWithANoticeAndNamesIt) {
    Phone().Run([](Driver& game) {
        using Game::Level::LevelMapSO;
        StartAtLevel(game, 3);
        const std::string room = Game::Rounds::Room({.Level = 2, .CurrentLevel = 2}, 0).map;
        Json board = Engine::ReadJson(Engine::AssetPath(fmt::format("levels/main/{}.json", room)));
        // 1e39 is a proper number in JSON and fits a double, but it is beyond the largest float,
        // which is about 3.4e38.
        board["blocks"][0]["scale"] = 1e39;
        Assets::Register<LevelMapSO>(LevelMapSO::Address(room),
                                     [board, room] { return LevelMapSO::Parse(board, room); });
        game.Tap("Play");
        game.UntilScreen("MessagePanel");
        EXPECT_TRUE(game.Shows("This level could not be loaded"));
        // The message counts blocks from one, so index 0 is named as block 1, and it gives the
        // field and the value.
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("block 1: scale: 1e+39")));
        game.Wait(5);
        EXPECT_TRUE(game.IsOpen("MessagePanel")) << "the message waits to be read";
        game.Tap("OK");
        game.UntilScreenGone("MessagePanel");
        // A second try must end in the same way, which shows that the first failure leaves the
        // home screen in working order.
        game.Tap("Play");
        game.UntilScreen("MessagePanel");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("scale")));
    });
}

TEST(LevelFlow, ANewPlayerWhoseFirstLevelFailsToLoadStaysHome) {
    Phone().Run([](Driver& game) {
        using Game::Level::LevelMapSO;
        // An empty session stands for the very first level, the one that a new player is taken
        // into.
        const std::string room = Game::Rounds::Room({}, 0).map;
        // Registered before any frame is awaited, because the game opens this level by itself.
        Assets::Register<LevelMapSO>(LevelMapSO::Address(room),
                                     []() -> std::shared_ptr<LevelMapSO> { Fail("unreadable"); });
        game.UntilScreen("MessagePanel");
        // Time enough for another attempt to load the level, which must not come: the list below
        // holds a single error.
        game.Wait(5);
        EXPECT_TRUE(game.IsOpen("HomePanel"));
        EXPECT_FALSE(Game::Controller::IsGameLoaded());
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    });
}

TEST(LevelFlow, AfterTheLastLevelOnlyRandomGoesOnAndItSavesNoProgress) {
    Phone().Run([](Driver& game) {
        FinishLastLevel(game);
        const int total = Progress().level;
        game.Tap("Random");
        UntilRoundStarts(game);
        EXPECT_LT(RunningLevel().Session->Level, total);
        // Clears at least one round, then goes on until the session's Level and CurrentLevel
        // differ, so the progress check covers a session of that kind too.
        do {
            ClearNextRound(game);
        } while (RunningLevel().Session->Level == RunningLevel().Session->CurrentLevel);
        EXPECT_EQ(Progress().level, total);
    });
    // The same end screen on a new phone, left with Back this time.
    Phone().Run([](Driver& game) {
        FinishLastLevel(game);
        game.Back();
        game.UntilScreen("HomePanel");
    });
}

TEST(LevelFlow, TheStuckScreenIsAnsweredOnceAndClosingItDeclines) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 2);
        // Records each answer in order. An extra one would show: a Back that counted after the
        // payment would give "paid declined declined ".
        std::string answers;
        const auto open = [&] {
            PanelManager::Open<ObjectStuckPanel>(UI::Key::ObjectStuckPanel, EBooster::Resolve, EResource::ResolveToken,
                                                 Action([&] { answers += "paid "; }),
                                                 Action([&] { answers += "declined "; }))
                .Forget();
            game.UntilScreen("ObjectStuckPanel");
            EXPECT_TRUE(RunningLevel().LevelTimer()->isPaused);
        };
        SetBalance(EResource::ResolveToken, 2);
        open();
        game.Tap("ResolveToken");
        // Comes while the paid screen is closing, and must not turn into a second answer.
        game.Back();
        game.UntilScreenGone("ObjectStuckPanel");
        open();
        game.Back();
        game.UntilScreenGone("ObjectStuckPanel");
        EXPECT_EQ(answers, "paid declined ");
        // Of the two tokens one is spent. Closing the screen the second time costs nothing.
        EXPECT_EQ(Balance(EResource::ResolveToken), 1);
        EXPECT_FALSE(RunningLevel().LevelTimer()->isPaused);
    });
}

/// Opens a screen over level 2, with its session if the screen takes one.
template <class T, class... Args>
Ref<T> OpenInLevel(Driver& game, const char* address, Args... args) {
    EnterLevel(game, 2);
    const auto opening = [&] {
        // A screen derived from PreLevelPanel is opened with the running session, and the extra
        // arguments are then ignored. For other types the arguments are passed on. The choice is
        // made at compile time, so each type needs to support only its own way of opening.
        if constexpr (std::derived_from<T, PreLevelPanel>) {
            return PanelManager::Open<T>(address, *RunningLevel().Session);
        } else {
            return PanelManager::Open<T>(address, args...);
        }
    }();
    // The screen opens over several frames. Its result may be taken only when the task is done, so
    // the game is run until then.
    game.Until([&] { return opening.IsDone(); }, address);
    return opening.await_resume();
}

// Some of these screens are reached by playing, such as the pause, offer and lose screens. Others
// are opened directly through OpenInLevel, without setting up the situation in which they would
// appear.
const ScreenCases screens{
    {"GamePanel_Tutorial", [](Driver& game) { EnterLevel(game, 1); }, ScreenCase::Never},
    {"GamePanel_Hurry",
     [](Driver& game) {
         UntilSaveLoaded(game);
         SetConfig("SkipRound_PlayCount", "0");
         SetBalance(EResource::UndoToken, 3);
         EnterLevel(game, 5);
         // Moves on to the second round, where one block is knocked off and the clock is set low,
         // so the HUD is shown with progress made and time running out.
         ClearBoard();
         UntilRoundStarts(game);
         RunningLevel().LevelSpawner().CurrentLevelMap()->Blocks().front()->KnockOff();
         SetTimeLeft(9);
     },
     ScreenCase::Never},
    {"PausePanel",
     [](Driver& game) {
         EnterLevel(game, 2);
         game.Tap("Pause");
     }},
    {"TimeOfferPanel",
     [](Driver& game) {
         EnterLevel(game, 2);
         SetBalance(EResource::Ticket, 0);
         SetTimeLeft(0);
     },
     "Decline"},
    {"LosePanel",
     [](Driver& game) {
         EnterLevel(game, 2);
         Lose(ELoseReason::Bomb);
     },
     "Home"},
    {"ModeEndPanel", FinishLastLevel, "Home"},
    {"LevelClearPanel", [](Driver& game) { OpenInLevel<LevelClearPanel>(game, UI::Key::LevelClearPanel, 1); }, "Next"},
    {"TimeOutPanel", [](Driver& game) { OpenInLevel<TimeOutPanel>(game, UI::Key::TimeOutPanel); }, "Next"},
    {"GameLosePanel", [](Driver& game) { OpenInLevel<GameLosePanel>(game, UI::Key::GameLosePanel); }},
    {"BombLosePanel", [](Driver& game) { OpenInLevel<GameLosePanel>(game, UI::Key::BombLosePanel); }},
    {"ExtremeLevelPanel", [](Driver& game) { OpenInLevel<ExtremeLevelPanel>(game, UI::Key::ExtremeLevelPanel); }},
    {"StageBanner", [](Driver& game) { OpenInLevel<StageBanner>(game, UI::Key::StageBanner)->ActiveClose(); }, "Next"},

    {"SpecialObjectTutPanel",
     [](Driver& game) { OpenInLevel<QuickObjectTutPanel>(game, UI::Key::SpecialObjectTutPanel, "MoveBomb"); }, "Ok"},
    {"ObjectStuckPanel",
     [](Driver& game) {
         OpenInLevel<ObjectStuckPanel>(game, UI::Key::ObjectStuckPanel, EBooster::Resolve, EResource::ResolveToken,
                                       Action(), Action())
             ->SetObject("MoveBomb");
     },
     "Decline"},
};

// Climbs from the object through its parents until it meets the root or runs out of them. An
// object counts as being within itself.
bool IsWithin(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

/// The piece of the running board that is drawn over the HUD, if any.
std::optional<std::string> PieceOverHud() {
    const std::vector<UI::Panel*> screens = PanelManager::Instance->Stack();
    // Matched by the end of the name, because modes may have a HUD of their own, such as
    // DailyChallengeGamePanel.
    const auto hud = std::ranges::find_if(
        screens, [](const UI::Panel* screen) { return screen->Root().name.ends_with("GamePanel"); });
    const Ref<Game::Level::LevelMap> board = RunningLevel().LevelSpawner().CurrentLevelMap();
    // While a level loads, the HUD or the board may be missing. Nothing can be covered then, so
    // the frame counts as clean.
    if (hud == screens.end() || !board) {
        return {};
    }
    bool isPastHud = false;
    // Relies on the visuals being listed in the order they are drawn. Once a part of the HUD has
    // been met, a board piece further down the list lies over it: with board, HUD, bolt in that
    // order, the bolt's name is returned.
    for (const Engine::Placed& placed : Engine::CollectVisuals()) {
        const Object& owner = placed.visual->Root();
        isPastHud = isPastHud || IsWithin(owner, (*hud)->Root());
        if (isPastHud && IsWithin(owner, board->Root())) {
            return owner.name;
        }
    }
    return {};
}

TEST(LevelFlow, EveryModeDrawsItsBoardUnderTheHud) {
    for (const char* mode : {"Normal", "HighIQ", "ReradAro", "ScrewColor", "DailyChallenge", "OneLine", "Adventure"}) {
        Phone().Run([mode](Driver& game) {
            StartAtLevel(game, 20);
            // Mode and level are chosen first, since the third option starts the level with
            // whatever is set by then.
            DebugConsoleOptions::Use("TestGameMode", mode);
            DebugConsoleOptions::Use("TestLevel", "3");
            DebugConsoleOptions::Use("PlayTestLevel", "");
            game.Until(
                [mode] {
                    // The mode is compared too, so that a level which is already loaded in another
                    // mode isn't taken for the one asked for.
                    return Game::Controller::IsGameLoaded() && EnumName(RunningLevel().Session->GameMode) == mode;
                },
                mode);
            UntilRoundStarts(game);
            // Through every swing and fall of the round.
            std::optional<std::string> over;
            // Keeps the first piece found and stops looking after that, so one bad frame is enough
            // to fail and the message names its piece.
            game.afterFrame = [&over] { over = over ? over : PieceOverHud(); };
            WinRound(game);
            // The hook refers to a local variable, so it has to be removed before that variable
            // goes out of scope.
            game.afterFrame = {};
            EXPECT_EQ(over, std::nullopt) << mode;
        });
    }
}

}  // namespace
