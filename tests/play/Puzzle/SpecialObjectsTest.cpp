/*
 * Plays rounds on a simulated phone to check how special objects count down, block bolts, open
 * locks, hold discs and leave the scene. Discs() builds nearly every board, so a test differs
 * mainly in the JSON objects it splices in and the moves it makes. Each test passes a lambda to
 * Phone().Run(), builds a TestBoard, usually clears the help screens with ReadHelp(), then makes
 * moves and waits on screens, events or block counts. Those waits matter, because discs fall and
 * keys fly over time and a check made too early would see the old state. Most tests end in
 * ExpectWin().
 */
#include "Engine/UI/Input.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/SpecialObjects/BlockSpider.h"
#include "Game/Puzzle/SpecialObjects/Bombs.h"
#include "Game/Puzzle/SpecialObjects/Keys.h"
#include "support/Boards.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Screens.h"

namespace {
using DataManagement::EResource;
using Drive::CurrentBoard;
using Drive::Driver;

/// Three discs in a row, on the bolts a, b and c, with the spare holes 1 to 4 above. The arguments are JSON lists of
/// the special objects on the board and on the first two discs.
std::string Discs(std::string_view onBoard, std::string_view onA = "", std::string_view onB = "") {
    // Doubled braces are literal JSON braces and each {} is a slot for a list. The slots run A, B,
    // board, so the arguments below are passed in that order and not in the order of the
    // parameters. An empty argument gives "objects": [], and several objects go in as one string
    // with commas between them. Each disc hangs on a single bolt, so moving that bolt frees it.
    return fmt::format(R"({{
        "holes": {{"1": [-1.5, 3], "2": [-0.5, 3], "3": [0.5, 3], "4": [1.5, 3]}},
        "bolts": {{"a": [-1.8, 0], "b": [0, 0], "c": [1.8, 0]}},
        "blocks": [{{"layer": 0, "shape": "Disc", "at": "a", "name": "A", "objects": [{}]}},
                   {{"layer": 1, "shape": "Disc", "at": "b", "name": "B", "objects": [{}]}},
                   {{"layer": 2, "shape": "Disc", "at": "c"}}],
        "objects": [{}], "solution": "a>1 b>2 c>3"}})",
                       onA, onB, onBoard);
}

// Reaching the end of the game is not enough, since a lost round finishes too; isLost tells the
// two apart.
void ExpectWin(Driver& game) {
    game.UntilEvent("OnGameFinished", 8);
    EXPECT_FALSE(RunningLevel().isLost);
}

// Returns only some time after OnGameDestroy, so that the caller looks at the scene once teardown
// has had time to end.
void GoHome(Driver& game) {
    game.Tap("Pause");
    game.Tap("Home");
    game.UntilEvent("OnGameDestroy");
    game.Wait(2);
}

// Sits half a unit below bolt a, on the first disc, and is therefore passed as onA so that it
// belongs to that block.
constexpr auto BombOfTwoMoves = R"({"type": "MoveBomb", "at": [-1.8, -0.5], "Move": 2})";

// The round takes three moves against a count of two. The first collects the bomb's disc; were the
// bomb still counting, the move of b would bring it to zero. Waiting for two blocks makes sure the
// disc is collected before that move.
TEST(MoveBomb, StopsCountingOnceItsBlockIsCollected) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs("", BombOfTwoMoves));
        EXPECT_EQ(board.ReadHelp(), 1);
        board.Move("a", "1");
        board.UntilBlocksLeft(2);
        board.Move("b", "2");
        board.Move("c", "3");
        ExpectWin(game);
    });
}

// Both bombs have two moves, so they run out on the same move and must still share a single panel.
// The first round is declined and lost, and the replayed one is paid for.
TEST(MoveBomb, LosesTheLevelWhenDeclinedAndIsDefusedWhenPaidFor) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs("", BombOfTwoMoves, R"({"type": "MoveBomb", "at": [0, -0.5], "Move": 2})"));
        // Spends two moves on c's bolt alone, leaving both bombs on the board. The bolt ends in
        // hole 2, which is why b later goes to hole 3 and not to 2.
        const auto runOut = [&] {
            board.Move("c", "1");
            board.Move("1", "2");
            game.UntilScreen("ObjectStuckPanel");
            EXPECT_EQ(std::ranges::count(game.Screens(), "ObjectStuckPanel"), 1);
        };
        board.ReadHelp();
        runOut();
        game.Tap("Decline");
        game.Wait(0.1f);
        ShootIfAsked(game, "Explosion");
        game.UntilScreen("BombLosePanel");
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        game.UntilEvent("OnGameStart");
        UntilRoundStarts(game);
        // The help was read in the first round, so the replay has none left to show.
        EXPECT_EQ(board.ReadHelp(), 0);

        // Exactly one token, so that the balance of 0 checked below proves that one was charged.
        SetBalance(EResource::ResolveToken, 1);
        runOut();
        game.Tap("ResolveToken");
        game.UntilScreenGone("ObjectStuckPanel");
        game.Wait(0.5f);
        EXPECT_EQ(Balance(EResource::ResolveToken), 0);
        EXPECT_TRUE(board.Move("a", "1"));
        EXPECT_TRUE(board.Move("b", "3"));
        ExpectWin(game);
    });
}

// One move is enough to set this bomb off, and moving c does so while its own disc stays on bolt
// a. Each way of paying gets its own Phone() run.
TEST(MoveBomb, IsAlsoDefusedForCoinsOrAnAdvertisement) {
    for (const std::string way : {"Coin", "Ad"}) {
        Phone().Run([&](Driver& game) {
            TestBoard board(game, Discs("", R"({"type": "MoveBomb", "at": [-1.8, -0.5], "Move": 1})"));
            board.ReadHelp();
            // Advertising starts only for a player who has come a little further.
            PlayerSave().playData.GetData(Game::EGameMode::Normal).level = 5;
            game.Wait(5);
            SetBalance(EResource::Coin, 500);
            board.Move("c", "3");
            game.Tap(way);
            if (way == "Ad") {
                WatchAd(game);
            }
            game.UntilScreenGone("ObjectStuckPanel");
            game.Wait(0.5f);
            // Coins pay 300 of the 500 and leave 200; the advertisement must leave the coins
            // untouched.
            EXPECT_EQ(Balance(EResource::Coin), way == "Ad" ? 500 : 200);
            EXPECT_TRUE(board.Move("a", "1"));
            EXPECT_TRUE(board.Move("b", "2"));
            ExpectWin(game);
        });
    }
}

// The third move both spends the last count and frees the last disc. The panel is expected to come
// up and then go without a tap, with LevelClear sent exactly once.
TEST(MoveBomb, DoesNotGoOffAfterTheMoveThatSpentItHasWonTheRound) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs("", R"({"type": "MoveBomb", "at": [-1.8, -0.5], "Move": 3})"));
        board.ReadHelp();
        board.Move("c", "3");
        board.Move("b", "2");
        board.Move("a", "1");
        game.UntilScreen("ObjectStuckPanel");
        game.UntilScreenGone("ObjectStuckPanel");
        EXPECT_EQ(std::ranges::count(game.TakeEvents(), "LevelClear"), 1);
        ExpectWin(game);
    });
}

constexpr auto BombOfFiveSeconds = R"({"type": "TimeBomb", "at": [-1.8, -0.5], "Time": 5})";

// Adds up only the time spent in play and leaves far more than five seconds to pass under the
// help, pause and hammer screens. If any of them let the fuse run, the round would end early.
TEST(TimeBomb, StandsStillUnderScreensAndGoesOffAfterItsTimeAndOneSecond) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs("", BombOfFiveSeconds));
        double played = 0;
        // Plays for the given time or until the round ends, whichever is first, and adds the time
        // that really passed. The last call asks for 10 seconds but is cut short by the explosion,
        // so played holds the true length of the fuse.
        const auto play = [&](float seconds) {
            const double start = Time::Now();
            game.Until([&] { return RunningLevel().isFinished || Time::HasReached(start + seconds); }, "play");
            played += Time::Now() - start;
        };
        game.Wait(7);
        game.Tap("Got it!");
        for (const char* button : {"Pause", "Hammer"}) {
            play(1);
            game.Tap(button);
            game.Wait(7);
            // A failed ASSERT returns from this lambda only, which is enough to skip the rest of
            // the test.
            ASSERT_FALSE(RunningLevel().isFinished) << button;
            game.Back();
        }
        // Five seconds of fuse and one more make 6. Up to three taps of 0.2 seconds run outside
        // play(), which leaves about 5.4 to 6 to be measured.
        play(10);
        // Each of the taps above takes a fifth of a second.
        EXPECT_NEAR(played, 5.5, 0.5);
        game.UntilScreen("BombLosePanel");
    });
}

// The undo puts the bomb's disc back on the board. The 7 seconds that follow exceed the whole
// fuse, so a restarted or resumed bomb would go off before the level is solved.
TEST(TimeBomb, NeverGoesOffOnceItsBlockIsCollectedEvenIfAnUndoBringsItBack) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs("", BombOfFiveSeconds));
        board.ReadHelp();
        board.Move("a", "1");
        board.UntilBlocksLeft(2);
        game.Wait(3);
        // LastStepRecord() is reached through NormalLevelMap, hence the cast; being a cast to a
        // reference, it throws if the board is of another type.
        auto& map = dynamic_cast<Game::Level::NormalLevelMap&>(CurrentBoard());
        map.Reroll(map.History()->LastStepRecord()).Forget();
        game.Wait(7);
        EXPECT_TRUE(board.HasBolt("a"));
        Drive::Solve(game);
    });
}

// With Durable at 2, the first fallen disc leaves c barred and the second frees it. The block
// counts are awaited because the ice goes by fallen blocks and not by moves made.
TEST(Ice, KeepsTapsFromItsBoltUntilEnoughBlocksHaveFallen) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(R"({"type": "IceBlock", "at": "c", "Durable": 2})"));
        EXPECT_EQ(board.ReadHelp(), 1);
        board.Move("a", "1");
        board.UntilBlocksLeft(2);
        EXPECT_FALSE(board.Move("c", "3"));
        board.Move("b", "2");
        board.UntilBlocksLeft(1);
        EXPECT_TRUE(board.Move("c", "3"));
        ExpectWin(game);
    });
}

// The first disc carries two keys and the second one. Dropping the first must open both locks, so
// the key on the second disc finds no lock left when b is moved.
TEST(Keys, TwoInFlightOpenTwoLocksAndOneWithoutALockDoesNothing) {
    Phone().Run([](Driver& game) {
        TestBoard board(game,
                        Discs(R"({"type": "ScrewLock", "at": "b"}, {"type": "ScrewLock", "at": "c"})",
                              R"({"type": "ScrewKey", "at": [-1.8, 0.5]}, {"type": "ScrewKey", "at": [-1.8, -0.5]})",
                              R"({"type": "ScrewKey", "at": [0, -0.5]})"));
        // Two locks and three keys give two help screens, one for each kind of object and not one
        // for each object.
        EXPECT_EQ(board.ReadHelp(), 2);
        EXPECT_FALSE(board.Move("b", "2"));
        game.Wait(0.4f);
        EXPECT_TRUE(game.Shows("Drop the key"));
        // The notice from the refused move has to be gone before play goes on.
        game.UntilScreenGone("NoticePopUp");
        board.Move("a", "1");
        game.UntilEvent("OnScrewKeyCollected");
        game.Wait(0.35f);
        ShootIfAsked(game, "KeysInFlight");
        game.Until([] { return !Scenes::Find<ScrewLock>(); }, "both locks to open", 6);
        EXPECT_TRUE(board.Move("b", "2"));
        EXPECT_TRUE(board.Move("c", "3"));
        ExpectWin(game);
    });
}

// Both go on the board and not on a disc: the key lies under the first disc and stays behind when
// that disc falls.
constexpr auto HiddenKeyAndLock = R"({"type": "HiddenScrewKey", "at": [-1.8, -0.5]}, {"type": "ScrewLock", "at": "c"})";

TEST(Keys, AHiddenOneOpensItsLockOnlyOnceItIsUncovered) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(HiddenKeyAndLock));
        EXPECT_EQ(board.ReadHelp(), 2);
        // Drops a disc that does not cover the key, then waits long enough for a key wrongly set
        // free to reach the lock.
        board.Move("b", "2");
        game.Wait(4);
        EXPECT_FALSE(board.Move("c", "3"));
        game.UntilScreenGone("NoticePopUp");
        board.Move("a", "1");
        game.Until([] { return !Scenes::Find<ScrewLock>(); }, "the lock to open", 5);
        EXPECT_TRUE(board.Move("c", "3"));
        ExpectWin(game);
    });
}

constexpr auto Spider = R"({"type": "BlockSpider", "at": "a"})";

// Discs A and B stay on their bolts while the bolt from c, which no longer holds anything, is
// moved about to give the spider its turns.
TEST(Spider, ComesDownSlowlyThenBarsOneHoldingBoltAfterAnotherAndLeavesTheLast) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(Spider));
        EXPECT_EQ(board.ReadHelp(), 1);
        // Held as a reference, so each later Position() call reads where the figure is at that
        // moment.
        const Object& figure = *Scenes::Find<BlockSpider>()->Root().Find("Figure");
        const Vec2 spot{-1.8f, 0};
        // It takes its time to come down, and the moves made meanwhile do not make it jump.
        EXPECT_GT(figure.Position().y, 3);
        // Bolt a is barred already while the spider is still on its way down.
        EXPECT_FALSE(board.Move("a", "1"));
        ASSERT_TRUE(board.Move("c", "3"));
        game.Until([&] { return Distance(figure.Position(), spot) < 0.01f; }, "the spider to land", 12);
        EXPECT_FALSE(board.Move("a", "1"));
        ASSERT_TRUE(board.Move("3", "4"));
        game.Wait(1);

        // The spider may now be on either bolt, so the test asks which object takes a tap at a. If
        // that lies under the spider, a is barred first and b next; otherwise it is the other way
        // round.
        const bool sitsOnA = Engine::Input::TapAreaAt(spot)->Root().GetInParents<BlockSpider>() != nullptr;
        const auto [first, second] = sitsOnA ? std::pair{"a", "b"} : std::pair{"b", "a"};
        EXPECT_FALSE(board.Move(first, "1"));
        ASSERT_TRUE(board.Move("4", "3"));
        game.Wait(1);
        EXPECT_FALSE(board.Move(second, "2"));
        EXPECT_TRUE(board.Move(first, "1"));
        // By now this is the last bolt that holds a disc, and the spider must no longer bar it.
        EXPECT_TRUE(board.Move(second, "2"));
        ExpectWin(game);
    });
}

// The names match those Discs() gives its first two blocks. One hook is 0.5 above bolt a and the
// other 0.5 below bolt b.
constexpr auto Rope = R"({"type": "BlockRope", "at": [0, 0], "ConnectedObjects": {"strings": ["A", "B"]},
                          "Hooks": {"vectors": [{"x": -1.8, "y": 0.5}, {"x": 0, "y": -0.5}]}})";

TEST(Rope, HoldsAFreedBlockThroughAnUndoUntilBothAreFree) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(Rope));
        EXPECT_EQ(board.ReadHelp(), 1);
        auto& map = dynamic_cast<Game::Level::NormalLevelMap&>(CurrentBoard());
        const Object& tied = map.blocks[0]->Root();
        // Frees the first disc and checks that it hangs from the second instead of being
        // collected. Bolt b is at the origin, so Length() is the distance from it: 0.5 to the
        // hook, 2.06 between the hooks as laid out and 0.5 to the disc's centre make 3.06, within
        // 0.15 of 3.
        const auto expectHanging = [&] {
            board.Move("a", "1");
            game.Wait(4);
            EXPECT_EQ(map.blocks.size(), 3u);
            EXPECT_NEAR(tied.Position().Length(), 3, 0.15f);
            ShootIfAsked(game, "HangingFromARope");
        };
        expectHanging();
        map.Reroll(map.History()->LastStepRecord()).Forget();
        game.Wait(2);
        EXPECT_LT(Distance(tied.Position(), {-1.8f, 0}), 0.02f);
        // Repeating this after the undo shows that the rope is still tied, and also that hole 1 is
        // free again.
        expectHanging();
        board.Move("b", "2");
        board.Move("c", "3");
        ExpectWin(game);
    });
}

// Unlike a moved bolt, the hammer removes the disc at once, so the rope must not keep it hanging.
TEST(Rope, LetsGoOfAHammeredBlockAndLeavesTheOtherInPlace) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(Rope));
        board.ReadHelp();
        SetBalance(EResource::HammerToken, 1);
        game.Tap("Hammer");
        game.Tap("HammerToken");
        game.UntilScreen("HammerPanel");
        game.Wait(0.5f);
        board.Tap("a");
        game.Wait(3);
        ASSERT_EQ(CurrentBoard().blocks.size(), 2u);
        // With the first disc gone, index 0 is the disc on b, whose place is the origin; its
        // distance from there shows whether the rope pulled it.
        EXPECT_LT(CurrentBoard().blocks[0]->Root().Position().Length(), 0.02f);
        board.Move("b", "2");
        board.Move("c", "3");
        ExpectWin(game);
    });
}

TEST(ZoneKey, IsCollectedOnceAndOnlyWhenUncovered) {
    Phone().Run([](Driver& game) {
        TestBoard board(game, Discs(R"({"type": "ZoneKey", "at": [-1.8, -0.6]})"));
        // TakeEvents() also empties the list, so each count covers only what happened since the
        // last one.
        const auto tapAndCount = [&] {
            game.Tap(Driver::ToPixels({-1.8f, -0.6f}));
            game.Wait(1);
            ShootIfAsked(game, "ZoneKey");
            game.Wait(2.5f);
            return std::ranges::count(game.TakeEvents(), "OnCollectableItemCollected");
        };
        EXPECT_EQ(tapAndCount(), 0);
        board.Move("a", "1");
        board.UntilBlocksLeft(2);
        EXPECT_EQ(tapAndCount(), 1);
    });
}

// The first disc falls on its rope and uncovers the hidden key, so the board is left just as the
// key is collected and with both bombs still counting.
TEST(SpecialObjects, GoingHomeWhileAllAreAtWorkLeavesNothingBehind) {
    Phone().Run([](Driver& game) {
        TestBoard board(
            game,
            Discs(
                fmt::format(
                    R"({}, {}, {{"type": "BlockSpider", "at": "b"}}, {{"type": "IceBlock", "at": "4", "Durable": 3}})",
                    Rope, HiddenKeyAndLock),
                R"({"type": "TimeBomb", "at": [-2.2, 0], "Time": 30})",
                R"({"type": "MoveBomb", "at": [0.4, 0.3], "Move": 9})"));
        board.ReadHelp();
        game.Wait(1);
        ShootIfAsked(game, "AllSpecialObjects");
        ASSERT_TRUE(board.Move("a", "1"));
        game.UntilEvent("OnScrewKeyCollected");
        GoHome(game);
        // SpecialObject stands for all the kinds here, so one search covers them. The time scale
        // must be back at 1 even though the way home led through the pause screen.
        EXPECT_EQ(Scenes::Find<SpecialObject>(true), nullptr);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

}  // namespace
