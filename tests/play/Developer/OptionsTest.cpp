/*
 * Drives the developer options by two routes, taps on the console panel and "option" commands
 * given to the driver, and checks what they do to the save, the level and the clock. Options build
 * on each other: one such as "Level 30" gives a value and a later one such as "SetLevel" acts on
 * it, so their order in a list matters. Tests that call Run twice on one phone check in the second
 * run what the first left behind.
 */
#include "Driver/Commands.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using Game::GlobalProperty;

/// Whether the driver accepts all of them.
bool Use(Driver& game, std::initializer_list<std::string> options) {
    // Stops at the first refusal, so the options after it are not sent. A false result says that
    // one of them was refused, not which.
    return std::ranges::all_of(
        options, [&](const std::string& option) { return Drive::Execute(game, "option " + option)["ok"] == true; });
}

// The config is set first: without it the home screen at level 3 has no DebugConsole button to
// tap, as a test below checks.
void OpenConsole(Driver& game) {
    SetConfig("DebugMode", "2");
    StartAtLevel(game, 3);
    game.Tap("DebugConsole");
    game.UntilScreen("DebugConsolePanel");
}

const ScreenCases Screens{{"DebugConsolePanel", OpenConsole}};

TEST(DeveloperOptions, TheConsoleEditsAndPresses) {
    Phone().Run([](Driver& game) {
        OpenConsole(game);
        const int gems = PlayerSave().resourceData.Get(DataManagement::EResource::Gem);
        game.Tap("NextResource");
        // The amount field is reached by its distance from the NextResource button, so a change to
        // the panel's layout can make this tap miss and the typed 25 go astray.
        const Vec2 chooser = game.FindButton("NextResource")->pixels.Centre();
        game.Tap(chooser + Vec2{-200, 166});
        game.Type("25");
        game.Tap("GrantReward");
        EXPECT_EQ(PlayerSave().resourceData.Get(DataManagement::EResource::Gem), gems + 25);
    });
}

TEST(DeveloperOptions, AreHiddenAsShippedAndRefuseWhatMakesNoSense) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        EXPECT_FALSE(game.FindButton("DebugConsole"));
        // One call for each option, since a list would end at the first refusal and leave the
        // others untried.
        for (const char* refused :
             {"SetLevel", "PlayTestLevel", "Level three", "GameMode Chess", "Save 1", "Nothing"}) {
            EXPECT_FALSE(Use(game, {refused})) << refused;
        }
        EXPECT_FALSE(Use(game, {"Hour 2000000000", "AddHour"}));
        // At home no round is running: the three are accepted, yet the level stays 3.
        EXPECT_TRUE(Use(game, {"FinishRound", "FinishLevel", "TimeOut"}));
        EXPECT_EQ(GlobalProperty::CurrentMainLevel(), 3);
        EXPECT_TRUE(Use(game, {R"(LevelPack a"b\c)", "SetLevelPack"}));
        EXPECT_EQ(GlobalProperty::LevelPack(999), R"(a"b\c)");
    });
}

TEST(DeveloperOptions, JumpThroughLevelsAndTimeAndClearTheSave) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartAtLevel(game, 3);
        EXPECT_TRUE(Use(game, {"TestLevel 3", "PlayTestLevel"}));
        game.UntilEvent("OnGameStart");
        // Finishing twice counts once: the level goes from 3 to 4, not to 5.
        EXPECT_TRUE(Use(game, {"FinishLevel", "FinishLevel"}));
        game.UntilEvent("OnGameFinished");
        EXPECT_EQ(GlobalProperty::CurrentMainLevel(), 4);
        // ClearSave comes last because the game is no longer running after it; the next Run starts
        // it again with level 1.
        EXPECT_TRUE(Use(game, {"Hour 24", "AddHour", "ClearSave"}));
        EXPECT_FALSE(Engine::Runtime::Current().IsRunning());
    });
    phone.Run([](Driver& game) {
        UntilSaveLoaded(game);
        EXPECT_EQ(GlobalProperty::CurrentMainLevel(), 1);
        EXPECT_EQ(TimeManager::Now().Day(), 27);
    });
}

TEST(DeveloperOptions, SetLevelIsStoredAtOnceAndShownAtHome) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartAtLevel(game, 5);
        ASSERT_EQ(game.FindButton("Rank")->text, "Level 4/5");
        EXPECT_TRUE(Use(game, {"Level 30", "GameMode Normal", "SetLevel"}));
        game.Wait(1.5f);
        EXPECT_EQ(game.FindButton("Play")->text, "Level 030");
        EXPECT_EQ(game.FindButton("Rank")->text, "Rank");
        // Ends the run by force, so the second run finds level 30 only if it was stored before
        // this point.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        UntilSaveLoaded(game);
        EXPECT_EQ(GlobalProperty::CurrentMainLevel(), 30);
    });
}

TEST(DeveloperOptions, PlayTestLevelRefusesALevelThatIsNotThere) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        for (const char* mode : {"TrickyRope", "ReradAro"}) {
            EXPECT_FALSE(Use(game, {fmt::format("TestGameMode {}", mode), "TestLevel 999", "PlayTestLevel"})) << mode;
        }
        // Gives a round that was started in spite of the refusal time to show itself.
        game.Wait(2);
        EXPECT_THAT(game.Screens(), testing::ElementsAre("HomePanel"));
        // The same mode with a level that exists is accepted, so the refusal above was due to the
        // number 999.
        EXPECT_TRUE(Use(game, {"TestGameMode ReradAro", "TestLevel 2", "PlayTestLevel"}));
        game.UntilEvent("OnGameStart");
    });
}

}  // namespace
