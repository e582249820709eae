#include "support/Boards.h"
#include "support/Phone.h"
#include "support/Screens.h"

namespace {
using testing::ElementsAre;

std::vector<std::string> MoveEvents(Drive::Driver& game) {
    std::vector<std::string> events = game.TakeEvents();
    std::erase_if(events,
                  [](const std::string& key) { return !key.starts_with("OnBolt") && !key.ends_with("Action"); });
    return events;
}

TEST(Taps, LiftDropSwapRefuseAndMove) {
    Phone().Run([](Drive::Driver& game) {
        TestBoard board(game, R"({"bolts": {"a": [-2, 0], "b": [2, 0]}, "drilled": {"through": [-1, 0]},
            "holes": {"free": [0, 2], "covered": [1, 0]}, "locked": {"shut": [1, 2]}, "blocks": [{"layer": 2, "from": "a", "to": "b"}]})");
        MoveEvents(game);
        board.Tap("free");
        board.Tap("a");
        game.Wait(0.3f);
        ShootIfAsked(game, "LiftedBolt");
        board.Tap("b");
        board.Tap("b");
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltSelected", "OnBoltReleased"));

        board.Tap("a");
        game.Tap(Drive::Driver::ToPixels({0, -2}));
        board.Tap("free");
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltReleased"));

        EXPECT_FALSE(board.Move("a", "covered"));
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "OnBoltDetached", "OnBoltReleased"));

        EXPECT_TRUE(board.Move("a", "through"));
        EXPECT_THAT(MoveEvents(game),
                    ElementsAre("OnBoltSelected", "OnPostAction", "OnBoltDetached", "OnAfterAction", "OnBoltReleased"));
        EXPECT_TRUE(board.Move("b", "free"));
        game.Wait(3);
        EXPECT_FALSE(RunningLevel().isFinished) << "the bolt that went through the bar holds it";

        MoveEvents(game);
        EXPECT_FALSE(board.Move("through", "shut"));
        EXPECT_THAT(MoveEvents(game), ElementsAre("OnBoltSelected", "SendGameAction"));
    });
}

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

}  // namespace
