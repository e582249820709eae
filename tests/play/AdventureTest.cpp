/*
 * Plays the adventure mode from the home screen to its last area: zones that open with keys,
 * rewards, prices, locked areas and lost rounds. StartWith writes the player's progress into the
 * loaded save and goes on to the home screen; from there a test either taps its way in or lets
 * EnterArea start the session directly. Helpers such as SkipArea, Uncover and TimeOut reach a late
 * state without playing up to it. The screen cases at the end use the same helpers to bring up
 * each screen.
 */
#include "Driver/Adventure.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Developer/DebugConsoleOptions.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/GameModes/Adventure/Veil.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"
#include "support/Stage.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;
using Drive::Adventure::FindKey;
using Game::EGameMode;
using Game::Adventure::AdventureLevelMap;

/// A main level by which every area is open.
constexpr int Veteran = 60;

// A reference into the live save. level is the number of areas won and so also the index of the
// next one: with 4, area 5 is offered.
DataManagement::PlayByModeData& Progress() {
    return PlayerSave().playData.GetData(EGameMode::Adventure);
}

// Needs a running adventure level. The map is looked up on each call, so a test that replays an
// area sees the new map and not the one before.
AdventureLevelMap& Map() {
    return *AdventureLevelMap::Current();
}

/// Starts as a player who has won that many areas, and has so many open.
void StartWith(Driver& game, int won, int open = 10, int mainLevel = Veteran) {
    // The save has to be loaded before it is written to, or loading would replace the values set
    // here.
    UntilSaveLoaded(game);
    // Assigns the whole record: members that are not named here, such as rewards still to be
    // claimed, go back to their defaults.
    Progress() = {.level = won, .maxTier = open, .currentTier = won};
    // No interstitial comes between the screens.
    PlayerSave().resourceData.Set(EResource::RemoveAdToken, 1);
    StartAtLevel(game, mainLevel);
}

// The level is the number of areas already won, so 0 enters area 1 and 9 enters area 10.
void EnterArea(Driver& game, int level, int open = 10, int mainLevel = Veteran) {
    StartWith(game, level, open, mainLevel);
    // The session is derived from the progress just written. The task is not awaited; the start of
    // the round is what the test waits for.
    Game::Controller::StartLevel(EGameMode::Adventure, Game::Controller::GetCurrentSession(EGameMode::Adventure))
        .Forget();
    UntilRoundStarts(game);
}

/// Skips to the win screen of an area.
void SkipArea(Driver& game) {
    // Each call opens the next stage, and the one after the last stage finishes the level, which
    // ends the loop. It works for any number of stages.
    while (!RunningLevel().isFinished) {
        Map().UnlockNewZone();
    }
    EXPECT_THAT(Map().Bolts(), testing::IsEmpty()) << "no stage is open after the last";
    game.UntilScreen("AdventureEndGamePanel");
    game.Wait(1.5f);
}

/// Drags the map by that share of the screen, from a corner of the board where no bolt is.
void Swipe(Driver& game, Vec2 share) {
    // Both factors are applied per axis: {0.9, 0.68} is a point near the right edge. A share of
    // {-0.2, 0} drags a fifth of the width to the left, which brings the zone on the right into
    // view.
    const Vec2 from = Engine::ScreenSize() * Vec2{0.9f, 0.68f};
    game.Drag(from, from + Engine::ScreenSize() * share);
    // Lets the camera come to rest, because LooksAt compares positions exactly.
    game.Wait(1);
}

// True only when the camera stands precisely on the zone's focus, so it must not be asked during a
// move.
bool LooksAt(int zone) {
    return CameraController::Instance->GetPosition() == Map().zones.at(zone)->Focus();
}

/// Takes the blocks off a zone's key at once.
void Uncover(int zone) {
    for (const Ref<Block>& block : Map().zones.at(zone)->OriginBlocks()) {
        block->KnockOff();
    }
}

// Leaves a quarter of a second on the clock and lets it run out by itself, so that the loss takes
// its normal way through the offer of more time.
void TimeOut(Driver& game) {
    SetTimeLeft(0.25f);
    game.UntilScreen("TimeOfferPanel");
}

TEST(Adventure, IsFoundFromHomeWonAndPaid) {
    Phone().Run([](Driver& game) {
        StartWith(game, 0, 0, 14);
        const int coins = Balance(EResource::Coin);
        game.Tap("Adventure");
        game.UntilScreen("AdventureMapPreviewPanel");
        game.Tap("Play");
        WinRound(game);
        game.UntilScreen("AdventureEndGamePanel");
        game.Wait(1.5f);
        EXPECT_TRUE(game.Shows("You got 2/2 Key items!"));
        EXPECT_EQ(game.FindButton("Next")->text, "Area 2");
        game.Tap("Multiply");
        WatchAd(game);
        game.Wait(1);
        // Read before leaving, while the reward is still owed. It is paid on the way home, and the
        // save then no longer has to hold it.
        const std::string owed = Progress().unclaimedRewards.front();
        EXPECT_THAT(owed, testing::AnyOf("Coin,100", "Coin,150"));
        game.Tap("Next");
        game.UntilScreen("AdventureMapPreviewPanel");
        EXPECT_TRUE(game.Shows("Area 2"));
        game.Back();
        game.UntilScreen("HomePanel");
        // Writes the gain in the save's own format, so 100 coins more give Coin,100 and can be
        // compared with what was owed, whichever of the two amounts it was.
        EXPECT_EQ(fmt::format("Coin,{}", Balance(EResource::Coin) - coins), owed);
        EXPECT_EQ(Progress().level, 1);
    });
}

TEST(Adventure, ALockedAreaLeadsToTheMainModeWhichOpensIt) {
    Phone().Run([](Driver& game) {
        // With these thresholds main level 2 is enough for area 1 but not for area 2. Winning that
        // level moves the player to main level 3, which opens the second area.
        SetConfig("Adventure_UnlockTier", "2,3");
        EnterArea(game, 0, 0, 2);
        SkipArea(game);
        EXPECT_FALSE(game.FindButton("Next"));
        game.Tap("PlayNormal");
        game.UntilScreen("NormalModeRedirectPanel");
        game.Tap("PlayNow");
        WinLevel(game);
        LeaveEndScreen(game, "Sunny Shore: Area 2");
        EXPECT_THAT(PlayerSave().playData.GetData(EGameMode::Normal).unclaimedRewards, testing::IsEmpty());
        game.UntilScreen("AdventureMapPreviewPanel");
        game.Back();
        // Going back from the preview leads on to the next round of the main mode, since the
        // player came from its end screen and not from home.
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->CurrentLevel, 2);
    });
}

/// Plays the area that the home screen's button offers, by taps, up to its win screen.
void WinOfferedArea(Driver& game, const std::string& price = "Play") {
    game.Tap("Adventure");
    game.UntilScreen("AdventureMapPreviewPanel");
    game.Tap(price);
    WinRound(game);
    game.UntilScreen("AdventureEndGamePanel");
    game.Wait(1.5f);
}

TEST(Adventure, AWorldLeadsToTheNextAndTheLastToAnEmptySea) {
    Phone().Run([](Driver& game) {
        // Four areas won: the next is area 5, the last of the first world.
        StartWith(game, 4);
        WinOfferedArea(game);
        game.Tap("Next");
        game.UntilScreen("AdventureNewLevelPanel");
        EXPECT_TRUE(game.Shows("Frosty Peaks"));
        game.Tap("Continue");
        game.Tap("Ticket");
        // The session is asked for first because there may be none between two levels. Worlds
        // count from 0, so 1 is the second.
        game.Until([] { return RunningLevel().Session && RunningLevel().Session->World == 1; }, "the second world");
        EXPECT_EQ(Progress().level, 5);
    });
    Phone().Run([](Driver& game) {
        StartWith(game, 9);
        // One ticket pays for area 10, the last there is.
        SetBalance(EResource::Ticket, 1);
        WinOfferedArea(game, "Ticket");
        EXPECT_EQ(Progress().level, 10);
        EXPECT_FALSE(game.FindButton("Next") || game.FindButton("PlayNormal"));
        game.Tap("AdventureHome");
        game.UntilScreen("AdventureModePanel");
        EXPECT_TRUE(game.Shows("coming soon"));
        game.Back();
        // With nothing left to play, the home button leads straight to the islands instead of to a
        // preview.
        game.Tap("Adventure");
        game.UntilScreen("AdventureModePanel");
        EXPECT_FALSE(game.FindButton("Explore"));
    });
}

TEST(Adventure, TheIslandsShowWhereThePlayerStands) {
    Phone().Run([](Driver& game) {
        // Two areas are won and three are open, so the win that follows uses up the last open one
        // and leaves area 4 locked.
        StartWith(game, 2, 3, 18);
        WinOfferedArea(game);
        EXPECT_FALSE(game.FindButton("Next")) << "area 4 is not open yet";
        game.Tap("AdventureHome");
        game.UntilScreen("AdventureModePanel");
        EXPECT_TRUE(game.Shows("0/2 Islands"));
        EXPECT_TRUE(game.Shows("Area 4"));
        const std::string opensAt = game.FindButton("PlayNormal")->text;
        EXPECT_THAT(opensAt, testing::StartsWith("Level "));
        for (const auto& [button, notice] :
             {std::pair{"5", "Complete lv."}, {"LockedIsland", "Finish the previous island"}}) {
            // The locked island may lie beyond the edge of the screen. Dragging the map down by a
            // third of the height brings it into view.
            if (!game.FindButton(button)) {
                // The next island lies above.
                const Vec2 centre = Engine::ScreenSize() / 2;
                game.Drag(centre, centre + Vec2{0, Engine::ScreenSize().y / 3});
                game.Wait(1);
            }
            game.Tap(button);
            game.UntilScreen("QuickNoticePopUp");
            EXPECT_TRUE(game.Shows(notice)) << button;
            // The first notice has to be gone before the next tap, or it would be taken for the
            // second one.
            game.UntilScreenGone("QuickNoticePopUp");
        }
        game.Tap("PlayNormal");
        game.UntilScreen("NormalModeRedirectPanel");
    });
}

TEST(Adventure, AKeyPausesPlaySellsTimeAndOpensTheNextZone) {
    Phone().Run([](Driver& game) {
        StartWith(game, 0);
        game.Tap("Adventure");
        game.Tap("Play");
        UntilRoundStarts(game);
        EXPECT_TRUE(game.Shows("0/2"));
        FindKey(game);
        game.UntilScreen("AdventureKeyPanel");
        EXPECT_TRUE(game.Shows("You've got 1/2 Key Items!"));
        // Taken while the key's panel is open. The 2 s waited next would show up in the comparison
        // below, whose tolerance is 0.3 s, so the test also proves that the clock stood still.
        const float timeLeft = RunningLevel().LevelTimer()->Time;
        game.Wait(2);
        game.Tap("Ad");
        WatchAd(game);
        game.UntilEvent("OnZoneUnlocked");
        EXPECT_NEAR(RunningLevel().LevelTimer()->Time, timeLeft + 60, 0.3f);
        game.Wait(3);
        EXPECT_TRUE(LooksAt(1));
        EXPECT_TRUE(game.Shows("1/2"));
        EXPECT_THAT(Map().zones[0]->Blocks(), testing::IsEmpty());
        // The map offers just the bolts of the open zone, and these are now the second zone's.
        EXPECT_EQ(Map().Bolts(), Map().zones[1]->Bolts());
        // With false the search leaves out hidden objects, so a veil may still exist here as long
        // as it is not shown.
        EXPECT_FALSE(Map().Root().GetInChildren<Veil>(false));
        // A zone that is finished can still be looked at.
        Swipe(game, {0.2f, 0});
        EXPECT_TRUE(LooksAt(0));
    });
}

TEST(Adventure, SwipesLookAroundButVeiledZonesTakeNoTaps) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 2);
        // A twentieth of the width is below the length that counts as a swipe.
        Swipe(game, {-0.05f, 0});
        Swipe(game, {0, 0.2f});
        EXPECT_TRUE(LooksAt(0)) << "one swipe is too short, and the other leads to an empty cell";
        Swipe(game, {-0.2f, 0});
        EXPECT_TRUE(LooksAt(1));
        EXPECT_TRUE(game.Shows("Swipe back"));
        // The bolt is on screen here, but its zone is still under the veil, so the tap must select
        // nothing.
        game.Tap(Driver::ToPixels(Map().zones[1]->bolts.front()->Root().Position()));
        EXPECT_FALSE(Game::Tormelk::ObjectSelectionHandler::Instance->Current);
        Swipe(game, {0.2f, 0});
        EXPECT_FALSE(game.Shows("Swipe back"));

        const Vec2 bolt = Driver::ToPixels(Map().Bolts().front()->Root().Position());
        // As long as the swipe that changed the zone above, but it starts on a bolt. The starting
        // point alone decides whether the map moves or a bolt is lifted.
        game.Drag(bolt, bolt - Vec2{Engine::ScreenSize().x / 5, 0});
        game.Wait(1);
        EXPECT_TRUE(LooksAt(0)) << "a bolt is lifted";
    });
}

TEST(Adventure, ABoltBesideACoveredKeyIsStillLifted) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 1);
        game.Wait(2);
        const Vec2 key = Map().zones[0]->Root().GetInChildren<ZoneKey>()->Root().Position();
        // Picks the bolt nearest to the key by comparing the projected distances. The map must
        // have at least one bolt, as the minimum of an empty range is undefined.
        const Ref<Bolt> bolt = std::ranges::min(
            Map().Bolts(), {}, [&](const Ref<Bolt>& each) { return Distance(each->Root().Position(), key); });
        // A precondition of the test: with the nearest bolt further away, the tap below would not
        // touch the key and would prove nothing.
        ASSERT_LT(Distance(bolt->Root().Position(), key), 0.5f) << "the key reaches over the bolt";
        game.Tap(Driver::ToPixels(bolt->Root().Position()));
        EXPECT_EQ(Game::Tormelk::ObjectSelectionHandler::Instance->Current, bolt);
    });
}

TEST(Adventure, AVeilHiddenBeforeItHasArrivedStaysAway) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 0);
        VeilZone& cover = Map().Root().AddChild("Cover").Add<VeilZone>();
        // The veil is not there yet when it is told to hide. The zone has to remember this and
        // apply it once the veil has arrived.
        cover.Hide();
        EXPECT_FALSE(cover.Root().GetInChildren<Veil>()) << "it would have been hidden at once";
        game.Wait(1);
        // Finding the veil proves that it did arrive. The next line, which skips hidden objects,
        // proves that it arrived hidden.
        EXPECT_TRUE(cover.Root().GetInChildren<Veil>());
        EXPECT_FALSE(cover.Root().GetInChildren<Veil>(false));
    });
}

TEST(Adventure, TwoKeysOfOneStageOpenOneStage) {
    Phone().Run([](Driver& game) {
        // Registered before the level starts, so that area 1 is built from this description. It
        // has three zones in two stages, and two of them share stage 0.
        Assets::Register<Game::Level::AdventureLevelMapSO>("Level/SunnyShore1.asset", [] {
            return Game::Level::AdventureLevelMapSO::Parse(Json::parse(R"({"ground": "Sunny Shore", "zones": [
                {"stage": 1, "at": [12, 0], "board": "Seashell", "key": [2, 2.5]},
                {"stage": 0, "at": [0, 0], "board": "Lighthouse", "key": [0, -1.0]},
                {"stage": 0, "at": [6, 0], "board": "Starfish", "key": [0, -0.45]}]})"),
                                                           "Twins");
        });
        EnterArea(game, 0);
        // Time enough for a key that no block covers to be collected, if the map did not check
        // that its zone is open.
        game.Wait(4);
        EXPECT_EQ(Map().totalCollectedKey, 0) << "the bare key lies in a locked zone";
        // Both keys of the first stage come free in the same frame, so their sequences could
        // overlap.
        Uncover(0);
        Uncover(1);
        game.UntilScreen("AdventureKeyPanel");
        game.Wait(2);
        // Counts the open screens by name: one panel has to serve both keys.
        EXPECT_EQ(std::ranges::count(game.Screens(), "AdventureKeyPanel"), 1);
        game.Tap("Continue");
        game.UntilEvent("OnZoneUnlocked");
        game.Wait(2);
        // Two keys move the map on by one stage, from 0 to 1. If each of them opened a stage, the
        // second would go past the last one and finish the area, which the check of isFinished
        // would catch.
        EXPECT_EQ(Map().currentZone, 1);
        EXPECT_EQ(Map().totalCollectedKey, 2);
        EXPECT_FALSE(RunningLevel().isFinished);
    });
}

TEST(Adventure, ATimeBombTicksOnlyOnceItsZoneHasOpened) {
    Phone().Run([](Driver& game) {
        using Game::Level::LevelMapSO;
        // Puts a bomb with 2 s on its clock onto the first block of this board. The rest of the
        // board is read from its own file, so the test follows changes to it.
        Assets::Register<LevelMapSO>(LevelMapSO::Address("Starfish"), [] {
            Json board = Engine::ReadJson(Engine::AssetPath("levels/adventure/boards/Starfish.json"));
            board["blocks"][0]["objects"] = Json::parse(R"([{"type": "TimeBomb", "at": [0, 0.2], "Time": 2}])");
            return LevelMapSO::Parse(board, "Starfish");
        });
        EnterArea(game, 0);
        game.UntilScreen("SpecialObjectTutPanel");
        // The help for the new object opens by itself and has to be closed before play goes on.
        ASSERT_TRUE(Drive::CloseHelp(game));
        // More than twice the bomb's 2 s, so a bomb that ticked under its veil would have ended
        // the round by now.
        game.Wait(5);
        EXPECT_FALSE(RunningLevel().isFinished) << "the bomb ticked under its veil";
        Uncover(0);
        game.UntilScreen("AdventureKeyPanel");
        game.Tap("Continue");
        game.UntilEvent("OnZoneUnlocked");
        game.Until([] { return RunningLevel().isLost; }, "the bomb to go off", 5);
    });
}

TEST(Adventure, AKeyWaitsBehindThePauseScreenAndLeavingEndsItsSequence) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 0);
        Uncover(0);
        // Pauses right after the key has come free, before its panel has opened. The panel must
        // then hold back for as long as the pause lasts.
        game.Tap("Pause");
        game.Wait(5);
        EXPECT_FALSE(game.IsOpen("AdventureKeyPanel"));
        game.Tap("Resume");
        game.Tap("Continue");
        // Now the pause falls between the key's Continue and the opening of the zone. The sequence
        // must not set the clock going again behind the pause screen.
        game.Tap("Pause");
        game.Wait(3);
        EXPECT_TRUE(RunningLevel().LevelTimer()->isPaused);
        const int lives = Balance(EResource::Life);
        game.Tap("Home");
        game.Until([] { return !Game::Controller::IsGameLoaded(); }, "the level to end");
        // Leaves time for a key sequence that outlived its level to do harm before the lives are
        // counted.
        game.Wait(2);
        EXPECT_EQ(Balance(EResource::Life), lives - 1) << "leaving loses the area";
    });
}

TEST(Adventure, ALostAreaIsReplayedFromItsFirstZoneOrLeftForTheIslands) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 0);
        // Moves on to the second stage, so that a replay that stayed where the player was would be
        // noticed.
        Map().UnlockNewZone();
        // The first turn loses and replays, the second loses the replayed round and leaves. Each
        // time Back declines the offer of more time and so leads to the lose screen.
        for (const std::string button : {"Replay", "AdventureHome"}) {
            TimeOut(game);
            game.Back();
            game.UntilScreen("Adventure_LosePanel");
            game.Tap(button);
            if (button == "Replay") {
                UntilRoundStarts(game);
                EXPECT_EQ(Map().currentZone, 0);
                EXPECT_TRUE(LooksAt(0));
            }
        }
        game.UntilScreen("AdventureModePanel");
        EXPECT_EQ(Progress().level, 0);
    });
}

TEST(Adventure, TheHudsReplayIsBoughtAndStartsFromTheFirstZone) {
    Phone().Run([](Driver& game) {
        EnterArea(game, 0);
        Map().UnlockNewZone();
        // A replay costs 50 coins, so 60 leave 10. A second charge would not be covered.
        SetBalance(EResource::Coin, 60);
        game.Tap("ReplayAdventure");
        game.Tap("Coin");
        game.UntilEvent("OnGameStart");
        EXPECT_EQ(Map().currentZone, 0);
        EXPECT_EQ(Balance(EResource::Coin), 10);
    });
}

// Tries to enter without a ticket, then with two tickets and a double tap. The balance is read in
// a second run, which sees only what had been saved by then.
TEST(Adventure, TheSecondWorldCostsOneTicketOnce) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartWith(game, 5);
        SetBalance(EResource::Ticket, 0);
        AdventureModePanel::Open();
        game.Tap("Explore");
        game.Tap("Ticket");
        game.UntilScreen("QuickNoticePopUp");
        EXPECT_TRUE(game.Shows("Not enough Ticket"));
        game.UntilScreenGone("QuickNoticePopUp");
        game.Back();
        game.Wait(1);
        SetBalance(EResource::Ticket, 2);
        // The place is noted before the first tap because the button may be gone after it. The
        // second tap comes at the same spot at once and must not pay again.
        const Vec2 ticket = game.FindButton("Ticket")->pixels.Centre();
        game.Tap(ticket);
        game.Tap(ticket);
        UntilRoundStarts(game);
        EXPECT_TRUE(game.Shows("Area 6"));
        EXPECT_TRUE(game.Shows("Frosty Peaks"));
        // Ends the run abruptly, so the payment must already have been written when the round
        // started.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        UntilSaveLoaded(game);
        // One of the two tickets is left: the double tap paid once, and the payment survived the
        // kill.
        EXPECT_EQ(Balance(EResource::Ticket), 1);
    });
}

TEST(Adventure, APriceListThatDoesNotReadLeavesTheUsualPrice) {
    Phone().Run([](Driver& game) {
        // The list ends in a separator with nothing behind it. Such a value is dropped as a whole,
        // and the area keeps its price of one ticket.
        SetConfig("Adventure_PaymentMethods", "Ticket;");
        StartWith(game, 5);
        game.Tap("Adventure");
        game.UntilScreen("AdventureMapPreviewPanel");
        EXPECT_TRUE(game.FindButton("Ticket"));
    });
}

TEST(Adventure, TheDevelopersTestAreaLiesInItsOwnWorld) {
    Phone().Run([](Driver& game) {
        // The player's own progress is in the first world. Area 6 belongs to the second, so the
        // world shown must follow from the test level and not from the save.
        StartWith(game, 0);
        // The options take text, as if typed into the console. Both have to be set before
        // PlayTestLevel uses them.
        for (const auto& [name, value] : {std::pair{"TestGameMode", "Adventure"}, {"TestLevel", "6"}}) {
            DebugConsoleOptions::Use(name, value);
        }
        DebugConsoleOptions::Use("PlayTestLevel", "");
        UntilRoundStarts(game);
        EXPECT_TRUE(game.Shows("Frosty Peaks"));
    });
}

using AreaFile = Stage;

TEST_F(AreaFile, MistakesAreRejected) {
    const std::tuple<std::string, Json, std::string> cases[] = {
        {"at", {-6, 0}, "negative position"}, {"stage", 1, "without a gap"}, {"board", "Nowhere", "Nowhere"}};
    for (const auto& [member, value, error] : cases) {
        // A zone that is correct in itself. Each case spoils one member of it, so the message must
        // come from that member: a stage of 1 in the only zone, for instance, leaves stage 0
        // missing.
        Json zone{{"stage", 0}, {"at", {0, 0}}, {"board", "Lighthouse"}, {"key", {0, 0}}};
        zone[member] = value;
        EXPECT_THAT(
            [&] {
                Game::Level::AdventureLevelMapSO::Parse({{"ground", "Sunny Shore"}, {"zones", Json::array({zone})}},
                                                        "Bad");
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(error)));
    }
}

const ScreenCases screens{
    {"Adventure_GamePanel", [](Driver& game) { EnterArea(game, 3); }, ScreenCase::Never},
    {"Adventure_GamePanel_Veiled",
     [](Driver& game) {
         EnterArea(game, 9);
         // Moves on to the next zone, which is still under its veil.
         Swipe(game, {-0.2f, 0});
     },
     ScreenCase::Never},
    {"EndGamePanel_Adventure",
     [](Driver& game) {
         EnterLevel(game, 21);
         // Jumps to the last round of the level, since rounds count from 0, so that a single win
         // leads to the end screen instead of to another round.
         RunningLevel().Session->SubLevel = Game::Rounds::Count(*RunningLevel().Session) - 1;
         WinLevel(game);
     },
     "Adventure"},
    {"AdventureKeyPanel",
     [](Driver& game) {
         EnterArea(game, 0);
         Uncover(0);
     },
     "Continue"},
    {"AdventureEndGamePanel",
     [](Driver& game) {
         EnterArea(game, 4);
         SkipArea(game);
     },
     "AdventureHome"},
    {"AdventureEndGamePanel_Locked",
     [](Driver& game) {
         // Only the first area is open, so the win screen has no next area to offer.
         EnterArea(game, 0, 1, 12);
         SkipArea(game);
     },
     "Home"},
    {"Adventure_LosePanel",
     [](Driver& game) {
         EnterArea(game, 0);
         TimeOut(game);
         game.Back();
     },
     "AdventureHome"},
    {"AdventureMapPreviewPanel",
     [](Driver& game) {
         StartWith(game, 4);
         AdventureMapPreviewPanel::OfferNextArea().Forget();
     }},
    {"AdventureMapPreviewPanel_Priced",
     [](Driver& game) {
         // The tenth area lies in the second world and shows its price, unlike the fifth in the
         // case above.
         StartWith(game, 9);
         AdventureMapPreviewPanel::OfferNextArea().Forget();
     }},
    {"AdventureModePanel",
     [](Driver& game) {
         StartWith(game, 2, 3, 18);
         AdventureModePanel::Open();
     }},
    {"AdventureModePanel_Locked",
     [](Driver& game) {
         // As many areas are won as are open, so the next one is still locked.
         StartWith(game, 7, 7, 35);
         AdventureModePanel::Open();
     }},
    {"AdventureModePanel_Finished",
     [](Driver& game) {
         StartWith(game, 10);
         AdventureModePanel::Open();
     }},
    {"AdventureNewLevelPanel",
     [](Driver& game) {
         StartWith(game, 5);
         // The argument is the index of the world announced, counted from 0. Five areas won is the
         // state in which the second world begins.
         UI::PanelManager::Open<AdventureNewLevelPanel>(UI::Key::AdventureNewLevelPanel, 1).Forget();
     },
     "Continue"},
};

}  // namespace
