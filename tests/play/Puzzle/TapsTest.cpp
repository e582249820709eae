/*
 * Checks what taps on bolts and holes do, by the events they send, and how freed blocks are
 * counted and fall. The tap test goes through one board in steps and reads the events after each
 * with MoveEvents(), which also clears them, so every expected list stands for one step only. The
 * other tests move bolts and watch the HUD or the physics, with TiltFromUpright() measuring how
 * far a block has turned about its remaining bolt.
 */
#include "Game/Puzzle/Board/Block.h"
#include "support/Boards.h"
#include "support/Phone.h"
#include "support/Screens.h"

namespace {
using testing::ElementsAre;

// Keeps the events that start with OnBolt or end with Action and drops the rest. Calling it
// without using the result discards what has piled up so far.
std::vector<std::string> MoveEvents(Drive::Driver& game) {
    std::vector<std::string> events = game.TakeEvents();
    std::erase_if(events,
                  [](const std::string& key) { return !key.starts_with("OnBolt") && !key.ends_with("Action"); });
    return events;
}

// The bar runs from a to b with a drilled hole at "through" and none over "covered". That gives a
// hole to pass, one the bar blocks, a free one and a locked one.
TEST(Taps, LiftDropSwapRefuseAndMove) {
    Phone().Run([](Drive::Driver& game) {
        TestBoard board(game, R"({"bolts": {"a": [-2, 0], "b": [2, 0]}, "drilled": {"through": [-1, 0]},
            "holes": {"free": [0, 2], "covered": [1, 0]}, "locked": {"shut": [1, 2]}, "blocks": [{"layer": 2, "from": "a", "to": "b"}]})");
        MoveEvents(game);
        // Four taps give three events: a free hole with no bolt lifted sends none, a is lifted, b
        // is lifted in its place without a release, and the second tap on b puts it down.
        board.Tap("free");
        board.Tap("a");
        game.Wait(0.3f);
        ShootIfAsked(game, "LiftedBolt");
        board.Tap("b");
        board.Tap("b");
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltSelected", "OnBoltReleased"));

        board.Tap("a");
        // A tap on empty board drops the bolt, so the tap on the free hole that follows moves
        // nothing.
        game.Tap(Drive::Driver::ToPixels({0, -2}));
        board.Tap("free");
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltReleased"));

        EXPECT_FALSE(board.Move("a", "covered"));
        // The bolt leaves its hole even for a refused move, but neither of the two action events
        // is sent.
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltDetached", "OnBoltReleased"));

        EXPECT_TRUE(board.Move("a", "through"));
        EXPECT_THAT(MoveEvents(game),
                    ElementsAre("OnBoltSelected", "OnPostAction", "OnBoltDetached", "OnAfterAction", "OnBoltReleased"));
        // Both ends of the bar are now without bolts, and only the one put through the drilled
        // hole can hold it.
        EXPECT_TRUE(board.Move("b", "free"));
        game.Wait(3);
        EXPECT_FALSE(RunningLevel().isFinished) << "the bolt that went through the bar holds it";

        MoveEvents(game);
        EXPECT_FALSE(board.Move("through", "shut"));
        // A locked hole is refused earlier than a covered one: the bolt is never detached.
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "SendGameAction"));
    });
}

// The HUD shows a running total, +1 and then +2. The third disc stays on its bolt, so the round
// does not end meanwhile.
TEST(Collection, EachCollectedBlockIsCountedOnTheHud) {
    Phone().Run([](Drive::Driver& game) {
        TestBoard board(game, R"({"holes": {"1": [-1.5, 3], "2": [-0.5, 3]},
            "bolts": {"a": [-1.8, 0], "b": [0, 0], "c": [1.8, 0]},
            "blocks": [{"layer": 0, "shape": "Disc", "at": "a"}, {"layer": 1, "shape": "Disc", "at": "b"},
                       {"layer": 2, "shape": "Disc", "at": "c"}]})");
        ASSERT_TRUE(board.Move("a", "1"));
        game.Until([&] { return game.Shows("+1"); }, "the first block's token");
        ASSERT_TRUE(board.Move("b", "2"));
        game.Until([&] { return game.Shows("+2"); }, "the second block's token");
    });
}

/// Degrees between straight up from the pin and the line from it to the block's centre.
float TiltFromUpright(const Block& block, Vec2 pin) {
    // The arm's height over its length is the cosine of the angle, so the result runs from 0
    // upright through 90 level to 180 hanging. It does not tell left from right. The centre must
    // not lie on the pin, or the division is by zero.
    const Vec2 arm = block.Root().Position() - pin;
    return std::acos(arm.y / arm.Length()) / Engine::RadiansPerDegree;
}

// The three blocks stand in originBlocks in the order of the layout, and that list is used so that
// the indexes hold throughout.
TEST(Boards, ABlockLeftBalancedOnOneBoltFallsToOneSideAtOnce) {
    Phone().Run([](Drive::Driver& game) {
        // A plank exactly upright once its top bolt goes, a bar half a degree off upright, and one that starts on
        // its only bolt, exactly upright.
        TestBoard board(game, R"({"holes": {"s1": [-0.5, 3.2], "s2": [0.5, 3.2]},
            "bolts": {"a": [-2, -0.8], "b": [-2, 1.7], "c": [2.02, -0.8], "d": [2, 1.7], "e": [0, -3]},
            "blocks": [{"layer": 0, "shape": "Plank", "from": "a", "to": "b"}, {"layer": 1, "from": "c", "to": "d"},
                       {"layer": 2, "from": "e", "to": [0, -1.4]}]})");
        const Game::Level::BoardMap& map = Drive::CurrentBoard();
        // The second is counted from the moment physics takes over, not from the loading of the
        // board.
        game.Until([&] { return !map.originBlocks[2]->rb->IsKinematic(); }, "the blocks to move");
        game.Wait(1);
        EXPECT_GT(TiltFromUpright(*map.originBlocks[2], board.PinPosition("e")), 15) << "standing from the start";

        // Each entry is the top bolt to take out, the hole it goes to and the index of its block.
        const std::tuple<const char*, const char*, int> moves[] = {{"b", "s1", 0}, {"d", "s2", 1}};
        for (const auto& [from, to, index] : moves) {
            SCOPED_TRACE(from);
            const Block& block = *map.originBlocks[index];
            const Vec2 pin = board.PinPosition(index == 0 ? "a" : "c");
            ASSERT_TRUE(board.Move(from, to));
            game.Wait(1);
            EXPECT_GT(TiltFromUpright(block, pin), 15);
            game.Until([&] { return block.rb->IsResting(); }, "the block to rest", 8);
            // More than 179 degrees means that the block swung right round and came to rest
            // hanging below its pin.
            EXPECT_GT(TiltFromUpright(block, pin), 179);
            // Only the bar has a side to check: its top is at x 2 over a pin at 2.02. The plank is
            // exactly upright, so it may fall either way.
            if (index == 1) {
                EXPECT_LT(block.Root().Position().x, pin.x) << "it leans to the left, and falls that way";
            }
        }
    });
}

}  // namespace
