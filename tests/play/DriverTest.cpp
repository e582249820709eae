/*
 * Checks the driver itself: the text commands and the JSON they answer with, the limit on stored
 * events, the solver, and the separate program that reads commands from its standard input. Most
 * tests bring a game on a Phone to a known screen, send a command through Execute, and compare the
 * answer with what the game shows.
 */
#include "Driver/Board.h"
#include "Driver/Commands.h"
#include "Engine/Assets/Files.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "support/Boards.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"

#include <nlohmann/json.hpp>

namespace {
using Drive::Driver;
using Drive::Execute;

/// The screens as the driver's command lists them.
std::vector<std::string> Listed(Driver& game) {
    const Json answer = Execute(game, "screens");
    EXPECT_EQ(answer["ok"], true);
    return answer["screens"].get<std::vector<std::string>>();
}

TEST(Driver, RefusesAScreenSmallerThanTheSmallestThatTheGameDrawsOn) {
    const TempFolder folder;
    // The program is looked for in the directory of the running test, found through Linux's /proc,
    // so both have to be built into the same place.
    const auto drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-drive";
    // One pixel too narrow, one pixel too short, and too small both ways.
    for (const char* size : {"359x640", "360x639", "216x384"}) {
        const std::string command =
            fmt::format("echo 'shot {0}/shot.png' | '{1}' --data '{0}/data' --size {2} >'{0}/out' 2>&1",
                        folder.Path().string(), drive.string(), size);
        EXPECT_NE(std::system(command.c_str()), 0) << size;
        // Errors go to the same file as normal output and the whole file is compared, so one extra
        // line of output fails the test.
        EXPECT_EQ(Engine::ReadFile(folder.Path() / "out"),
                  fmt::format("tormelk-drive: a screen must be at least 360x640 pixels, not {}\n", size));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
    }
}

TEST(Driver, ErasesTheLastCharactersOfTheFocusedField) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        game.Tap("Settings");
        game.Tap("GiftCode");
        game.UntilScreen("RedeemGiftCodePanel");
        EXPECT_EQ(Execute(game, "type WELCOMEXYZ")["ok"], true);
        EXPECT_EQ(Execute(game, "erase 3")["ok"], true);
        // Ten letters less three leave WELCOME; the second check would catch an erase that took
        // only two.
        EXPECT_TRUE(game.Shows("WELCOME"));
        EXPECT_FALSE(game.Shows("WELCOMEX"));
        // Asking for more than the seven letters left is accepted and empties the field, which
        // then shows its hint. The count still has a limit, as 2000000000 is refused below.
        EXPECT_EQ(Execute(game, "erase 40")["ok"], true);
        EXPECT_TRUE(game.Shows("Your code"));
        for (const char* wrong : {"erase", "erase -1", "erase two", "erase 2000000000"}) {
            EXPECT_EQ(Execute(game, wrong)["ok"], false) << wrong;
        }
    });
}

TEST(Driver, ListsWhatCoversTheScreensAndShootsItAtTheScreensSize) {
    Phone phone;
    phone.options.size = {540, 1080};
    phone.Run([&phone](Driver& game) {
        // Has to come before StartAtLevel, which goes on to the home screen, where the loading
        // screen is no longer listed.
        game.Until([&] { return std::ranges::count(Listed(game), "LoadingScreen") == 1; }, "the loading screen", 5);
        StartAtLevel(game, 7);
        game.Tap("Shop");
        game.UntilScreen("ShopPanel");
        game.Tap("BuyCoins1");
        game.Wait(1);
        // The waiting overlay draws the frame at half the size, and the screen shows it enlarged.
        EXPECT_EQ(Listed(game), (std::vector<std::string>{"HomePanel", "ShopPanel", "WaitingCanvas", "StoreSheet"}));
        const std::filesystem::path shot = phone.folder.Path() / "waiting.png";
        EXPECT_EQ(Execute(game, "shot " + shot.string())["ok"], true);
        const Platform::Bitmap picture = Platform::LoadPng(shot);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(540, 1080));
        game.Tap("StoreCancel");
        game.Wait(1);
        EXPECT_THAT(Listed(game), testing::Not(testing::Contains(testing::AnyOf("StoreSheet", "WaitingCanvas"))));
        // The notice must be gone before the next exact comparison, which has no place for it in
        // the list.
        game.UntilScreenGone("QuickNoticePopUp");

        CoinOfferPanel::OpenOfferOrShop();
        game.UntilScreen("CoinOfferPanel");
        game.Tap("Ad");
        game.UntilScreen("RewardedAd", 5);
        EXPECT_EQ(Listed(game), (std::vector<std::string>{"HomePanel", "ShopPanel", "CoinOfferPanel", "WaitingCanvas",
                                                          "RewardedAd"}));
        WatchAd(game);
        EXPECT_EQ(std::ranges::count(Listed(game), "RewardedAd"), 0);
    });
}

TEST(Driver, KeepsOnlyTheLatestEventsForWhoeverAsksLate) {
    Phone().Run([](Driver& game) {
        UntilStarted(game);
        // Takes the events of the start away, so that the next answer holds only what came after.
        Execute(game, "events");
        const int sent = static_cast<int>(Driver::MostEventsKept) + 500;
        for (int broadcast = 0; broadcast < sent; ++broadcast) {
            Messenger::Broadcast<EventKey::OnVibrate>();
        }
        const Json late = Execute(game, "events");
        EXPECT_EQ(late["events"].size(), Driver::MostEventsKept);
        // At least 500, not exactly, because the game may send events of its own besides those of
        // the loop. The last one kept is the newest, so it is the oldest that are dropped.
        EXPECT_GE(late["dropped"].get<int>(), 500);
        EXPECT_EQ(late["events"].back(), "OnVibrate");
        const Json next = Execute(game, "events");
        // Asking empties the store and resets the count of dropped events; the few allowed here
        // leave room for what the game sends by itself.
        EXPECT_FALSE(next.contains("dropped"));
        EXPECT_LT(next["events"].size(), 10u);
    });
}

TEST(Driver, SolveWinsWhereTheStoredMovesStopShortOrAreRefused) {
    // One stored move leaves a block held; in the other the hole is taken by then.
    for (const char* solution : {"a>s1", "a>s1 b>s1"}) {
        SCOPED_TRACE(solution);
        Phone().Run([solution](Drive::Driver& game) {
            // The text is a format string: doubled braces become single ones, and the lone {}
            // takes the solution. Bolt b goes through both blocks, so moving only a to s1 frees
            // neither.
            TestBoard board(game, fmt::format(R"({{"holes": {{"s1": [-0.5, 3], "s2": [0.5, 3]}},
                "bolts": {{"a": [-1, 0], "b": [1, 0], "c": [1, -2]}}, "solution": "{}",
                "blocks": [{{"layer": 0, "from": "a", "to": "b"}}, {{"layer": 1, "from": "b", "to": "c"}}]}})",
                                              solution));
            Drive::Solve(game);
            // Checked with no wait in between, so Solve has to return with the round already over.
            // A lost round may be finished too, hence both flags.
            EXPECT_TRUE(Drive::RunningLevel().isFinished && !Drive::RunningLevel().isLost);
            EXPECT_THAT(game.TakeEvents(), testing::Not(testing::Contains("SendGameAction")));
        });
    }
}

}  // namespace
