#include "Game/Screens/Common/Notices.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Screens/Common/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Platform/Host.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Saves.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using testing::ElementsAre;

const ScreenCases NoticeScreens{
    {"QuickNoticePopUp",
     [](Driver& game) {
         StartAtLevel(game, 3);
         game.Tap("Rank");
     }},
    {"NoticePopUp",
     [](Driver& game) {
         StartAtLevel(game, 3);
         NoticePopUp::Open("Your next level", HomePanel::Instance->Root().Find("Play"));
     }},
    {"MessagePanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         UI::PanelManager::Open<MessagePanel>(UI::Key::MessagePanel, "Something to read").Forget();
     }},
    {"PreATTPanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         UI::PanelManager::Open<PreATTPanel>(UI::Key::PreATTPanel, Action()).Forget();
     },
     ScreenCase::Never},
};

}  // namespace

namespace {

float TimeLeft() {
    return RunningLevel().LevelTimer()->Time;
}

/// A notice that comes up over the pause screen holds the level while it is up, and leaves it paused once read: the
/// clock stands until Resume.
TEST(Notices, ANoticeOverThePauseScreenLeavesTheLevelPaused) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        game.Back();
        game.UntilScreen("PausePanel");
        const float left = TimeLeft();
        {
            const FullDisk full;
            // A preference that nothing reads makes a save now.
            Platform::Prefs().SetInt("DiskProbe", game.FrameCount());
            game.UntilScreen("MessagePanel");
            game.Tap("OK");
            game.UntilScreenGone("MessagePanel");
        }
        game.Wait(3);
        EXPECT_EQ(TimeLeft(), left);
        EXPECT_THAT(game.Screens(), ElementsAre("GamePanel", "PausePanel"));
        game.Tap("Resume");
        game.Wait(2);
        EXPECT_LT(TimeLeft(), left - 1);
        EXPECT_THAT(game.TakeErrors(), ElementsAre("preferences: disk I/O error"));
    });
}

/// The offer to go on after the time has run out counts its seconds only while no notice is up over it, so a player
/// who reads one does not lose the offer meanwhile.
TEST(Notices, TheOfferToGoOnWaitsWhileANoticeIsRead) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 3);
        SetTimeLeft(0);
        game.UntilScreen("TimeOfferPanel");
        {
            const FullDisk full;
            Platform::Prefs().SetInt("DiskProbe", game.FrameCount());
            game.UntilScreen("MessagePanel");
            game.Wait(12);
            EXPECT_THAT(game.Screens(), testing::Contains("TimeOfferPanel"));
            game.Tap("OK");
            game.UntilScreenGone("MessagePanel");
        }
        EXPECT_THAT(game.Screens(), ElementsAre("TimeOfferPanel"));
        game.UntilScreen("LosePanel", 12);
        EXPECT_THAT(game.TakeErrors(), ElementsAre("preferences: disk I/O error"));
    });
}

/// A notice is drawn over every other screen, also one that opens after it, such as the HUD of a level that starts
/// while it waits to be read: nothing of that screen shows through, and the notice takes the taps and the back key.
TEST(Notices, ANoticeIsDrawnOverTheScreensThatOpenAfterIt) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        UI::PanelManager::Open<MessagePanel>(UI::Key::MessagePanel, "Something to read").Forget();
        game.UntilScreen("MessagePanel");
        UI::PanelManager::Open<PreATTPanel>(UI::Key::PreATTPanel, Action()).Forget();
        game.UntilScreen("PreATTPanel");
        EXPECT_TRUE(game.Shows("Something to read"));
        EXPECT_FALSE(game.Shows("Keep It Free"));
        EXPECT_FALSE(game.FindButton("Continue"));
        game.Back();
        game.UntilScreenGone("MessagePanel");
        EXPECT_TRUE(game.Shows("Keep It Free"));
    });
}

}  // namespace
