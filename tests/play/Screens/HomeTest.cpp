/*
 * Plays the home screen and its settings on a simulated phone, from a first start to the random
 * levels after the last one. Most tests put the save at a level, tap buttons by name, and then
 * read the game's own state as well as the screen. The feature button test adds a button of its
 * own, and the settings tests compare the switches with what the sound, vibration and frame rate
 * report.
 */
#include "Game/Screens/Home/Home.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Platform/Host.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using DataManagement::EResource;
using Drive::Driver;

const ScreenCases HomeScreens{
    {"HomePanel", [](Driver& game) { StartAtLevel(game, 3); }, ScreenCase::Never},
    {"HomePanel_AllUnlocked", [](Driver& game) { StartAtLevel(game, 27); }, ScreenCase::Never},
    {"SettingPanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         game.Tap("Settings");
     }},
};

TEST(Home, ANewPlayerGoesStraightToTheFirstLevel) {
    Phone().Run([](Driver& game) {
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->Level, 0);
        EXPECT_FALSE(game.IsOpen("HomePanel"));
        EXPECT_EQ(LoadHomePanel::loadHomeCount, 0);
    });
}

TEST(Home, EachLoadIsAnnouncedWithItsNumber) {
    Phone().Run([](Driver& game) {
        std::vector<int> loads;
        // Added before the home screen first loads, since a load announced earlier would be
        // missed.
        Messenger::AddListener<EventKey::OnHomeLoaded>(
            &game, [&](int count) { loads.push_back(count); }, Messenger::Permanent);
        StartAtLevel(game, 2);
        game.Until([&] { return loads.size() == 1; }, "the first load");
        game.Back();
        EXPECT_TRUE(game.Shows("Level 002"));
        Game::Controller::LoadMenuScene().Forget();
        game.Until([&] { return loads.size() == 2; }, "the second load");
        EXPECT_EQ(loads, (std::vector{0, 1}));
    });
}

TEST(Home, PlayNeedsALifeAndAfterTheLastLevelDrawsARandomOne) {
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        const int total = Game::Rounds::TotalLevels(Game::EGameMode::Normal);
        StartAtLevel(game, total + 1);
        EXPECT_TRUE(game.Shows("Random Level"));
        SetBalance(EResource::Life, 0);
        game.Tap("Play");
        game.UntilScreen("MoreLifePanel");
        game.Back();
        game.Wait(1);
        // With no life left, Play ends at the offer, and closing that must not start the level
        // after all.
        EXPECT_FALSE(Game::Controller::Instance->CurrentLevelSession);

        SetBalance(EResource::Life, 1);
        game.Tap("Play");
        game.Until(Game::Controller::IsGameLoaded, "a level");
        EXPECT_TRUE(Game::Controller::Instance->CurrentLevelSession->isRandomLevel);
        // Level indexes run from 0 to total - 1, so total itself would already be past the last
        // level.
        EXPECT_LT(Game::Controller::Instance->CurrentLevelSession->Level, total);
    });
}

// The home panel makes the button from its type and gives the test no Probe to set up, so what it
// answers and counts sits in statics.
class Probe final : public GameFunctionButton {
public:
    static inline bool isAvailable = true;
    static inline int selections = 0;

private:
    bool IsAvailable() override { return isAvailable; }
    void OnSelected() override { ++selections; }
};

TEST(Home, AFeatureButtonLocksHidesAndCarriesItsNotice) {
    Phone().Run([](Driver& game) {
        HomePanel::AddButton<Probe>(HomePanel::Side::Left, 0,
                                    {.name = "Probe",
                                     .icon = "emoji/gift",
                                     .caption = "Caption",
                                     .unlockLevel = ConfigValue("", "3"),
                                     .notice = NoticeIcon::NoticeType::DailyReward});
        StartAtLevel(game, 3);
        Object& button = *HomePanel::Instance->Root().Find("Probe");
        // The button looks at its unlock level and availability again when it is enabled, so a
        // change to the save or to Probe shows after going off and on.
        const auto enableAgain = [&] {
            button.SetActive(false);
            button.SetActive(true);
            game.Frames(3);
        };
        const auto hasDot = [&] { return button.Find("NoticeIcon")->IsActive(); };
        // Starting at level 3 means that two levels are finished: 2 of 3, still locked. Setting
        // the saved level to 3 below finishes the third.
        EXPECT_TRUE(game.Shows("Level 2/3"));
        game.Tap("Probe");
        game.UntilScreen("QuickNoticePopUp");
        EXPECT_TRUE(game.Shows("Finish level 3 to unlock"));
        EXPECT_EQ(Probe::selections, 0);

        PlayerSave().playData.GetData(Game::EGameMode::Normal).level = 3;
        enableAgain();
        EXPECT_TRUE(game.Shows("Caption"));
        EXPECT_FALSE(hasDot());
        // A last claim this far back makes the daily reward due; the recheck then brings up the
        // dot, and selecting the button clears it.
        PlayerSave().dailyGiftData.lastDailyGiftClaimed = "01/01/2020 00:00:00";
        NoticeIcon::RecheckState();
        EXPECT_TRUE(hasDot());
        game.Tap("Probe");
        EXPECT_EQ(Probe::selections, 1);
        EXPECT_FALSE(hasDot());

        Probe::isAvailable = false;
        enableAgain();
        EXPECT_FALSE(button.IsActive());
    });
}

TEST(Settings, ASwitchTakesOneTapASecond) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 2);
        game.Tap("Settings");
        game.UntilScreen("SettingPanel");
        const bool music = Sound::Controller::MusicEnable();
        const Vec2 toggle = game.FindButton("Music")->pixels.Centre();
        const double start = Time::Now();
        // The tap at 0.5 falls within a second of the first and is dropped, while the one at 1.1
        // counts. Two flips restore the setting, where one or three would leave it reversed.
        for (const double at : {0.0, 0.5, 1.1}) {
            game.Until([&] { return Time::Now() - start >= at; }, "the next tap");
            game.Tap(toggle);
        }
        game.Wait(0.5f);
        EXPECT_EQ(Sound::Controller::MusicEnable(), music) << "the first and the last tap, and not the one between";
    });
}

TEST(Settings, SwitchesActAtOnceAndSurviveARestart) {
    const auto expectAllChanged = [] {
        EXPECT_FALSE(Sound::Controller::SfxEnable());
        EXPECT_FALSE(Sound::Controller::MusicEnable());
        EXPECT_FALSE(Service::VibrationService::VIBRATION_ENABLED());
        EXPECT_EQ(Platform::Screen().targetFrameRate, 30);
    };
    Phone phone;
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 2);
        for (const char* button : {"Settings", "Sound", "Music", "Vibration", "BatterySaver"}) {
            game.Tap(button);
        }
        expectAllChanged();
        game.Tap("GiftCode");
        game.UntilScreen("RedeemGiftCodePanel");
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        // Checked before the settings are opened, so the start itself must have applied the saved
        // switches.
        expectAllChanged();
        game.Tap("Settings");
        game.Tap("Sound");
        EXPECT_TRUE(Sound::Controller::SfxEnable());
    });
}

}  // namespace
