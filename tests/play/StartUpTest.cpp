/*
 * Runs the game's start on a simulated phone and checks where it ends: in the home scene, or held
 * on the loading screen with the reason shown. Config values come from the tables and can be
 * overridden by a remote document, read from a file or from a local server that the tests set up
 * before a run. A second run on the same phone shows what the first one stored. Further tests
 * cover the offline screen, the frame rate and resolution, and which flash sale offers are
 * available.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/FlashSalePopUpData.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/StartUp/FrameRateHandler.h"
#include "Game/StartUp/FullScreenStateTracker.h"
#include "Game/StartUp/InternetVerifier.h"
#include "Platform/Host.h"
#include "support/CapturedLog.h"
#include "support/Content.h"
#include "support/Loopback.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using Drive::Driver;
using Game::GlobalProperty;
using testing::HasSubstr;

void UseRemoteServer(const Phone& phone, const Loopback& server) {
    phone.folder.Write("settings.json", Json{{"RemoteConfigAddress", server.Url()}}.dump());
}

// The first check keeps Get from asking for a service before the services are set up, as this is
// polled while the game is still starting.
bool IsRemoteReady() {
    return Service::ServiceHandler::IsReady() && Service::Get<Service::RemoteConfigService>().isReady;
}

bool IsInMainScene() {
    return Scenes::Active().name == SceneKey::MENU;
}

TEST(StartUp, AServedValueOverridesTheTableAndSurvivesAnOfflineRestart) {
    // One key of each kind: a number that replaces the table's, an empty value that must leave the
    // table's in place, the name of a preference that must not be overwritten, and an unknown key
    // that must not be stored.
    const Loopback server(R"({"NormalLevelTime": "77", "HardLevelTime": "", "UserData": "forged", "Unknown": "1"})");
    Phone phone;
    UseRemoteServer(phone, server);
    phone.Run([](Driver& game) {
        game.Until(IsRemoteReady, "the remote values");
        EXPECT_EQ(GlobalProperty::NormalLevelTime(), 77);
        EXPECT_GT(GlobalProperty::HardLevelTime(), 0);
        EXPECT_NE(Platform::Prefs().GetString("UserData"), "forged");
        EXPECT_FALSE(Platform::Prefs().HasKey("Unknown"));
    });
    phone.Run([](Driver& game) {
        Platform::ThisDevice().online = false;
        UntilStarted(game);
        EXPECT_TRUE(IsRemoteReady());
        // The served value comes back from what the first run stored, and being offline does not
        // hold up the start, as no network is required here.
        EXPECT_EQ(GlobalProperty::NormalLevelTime(), 77);
        game.Wait(4);
        EXPECT_FALSE(game.IsOpen("InternetPanel"));
    });
}

TEST(StartUp, ARemoteDocumentNestedPastTheLimitIsNamedAndTheTablesValuesHoldFromAFileOrAServer) {
    // The good value stands before the nested part: the 180 expected below shows that a refused
    // document is dropped whole, not used up to the point where it goes wrong.
    const std::string deep =
        R"({"NormalLevelTime": "66", "Config": )" + std::string(300'000, '[') + std::string(300'000, ']') + "}";
    const Loopback server(deep);
    for (const bool isServed : {false, true}) {
        Phone phone;
        if (isServed) {
            // An access code in the address is never shown.
            phone.folder.Write("settings.json", Json{{"RemoteConfigAddress", server.Url() + "?key=s3cret"}}.dump());
        } else {
            phone.folder.Write("outside/remote-config.json", deep);
        }
        phone.Run([&](Driver& game) {
            Platform::Prefs().SetInt("EnableLog", 1);
            const CapturedLog log;
            const std::vector<std::string>& lines = log.Lines();
            StartAtLevel(game, 2);
            ShootIfAsked(game, isServed ? "DeepRemoteServed" : "DeepRemoteFile");
            EXPECT_TRUE(IsRemoteReady());
            EXPECT_TRUE(game.IsOpen("HomePanel"));
            EXPECT_EQ(GlobalProperty::NormalLevelTime(), 180);
            const std::string source = isServed ? server.Url() : "outside/remote-config.json";
            EXPECT_THAT(lines, testing::Contains(HasSubstr(source + ": is nested deeper than 32 levels")));
            EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("s3cret"))));
        });
    }
}

TEST(StartUp, ASettingsFileNestedPastTheLimitIsNamedOnTheLoadingScreen) {
    Phone phone;
    phone.folder.Write("settings.json",
                       R"({"saveKey": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    phone.Run([&](Driver& game) {
        game.Wait(4);
        ShootIfAsked(game, "DeepSettings");
        // Unlike a remote document nested too deep, which the start passes over, such a settings
        // file keeps the game on the loading screen.
        EXPECT_FALSE(IsInMainScene());
        EXPECT_TRUE(game.Shows("settings.json: is nested deeper than 32 levels"));
        EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("settings.json: is nested deeper")));
    });
}

TEST(StartUp, AServerThatNeverAnswersCostsTwoSeconds) {
    Phone phone;
    phone.folder.Write("outside/remote-config.json", R"({"NormalLevelTime": 66})");
    phone.Run([&](Driver& game) {
        game.Until(IsInMainScene, "the home scene");
        EXPECT_EQ(GlobalProperty::NormalLevelTime(), 66);
        // The time to the home scene without a server, against which the second run is measured.
        // If it is 3 seconds here, the silent server must bring it to more than 4.8 and at most 5.
        phone.notes["seconds"] = Time::Now();
    });
    const Loopback server("{}", 600);
    UseRemoteServer(phone, server);
    phone.Run([&](Driver& game) {
        game.Until(IsInMainScene, "the home scene");
        EXPECT_FALSE(IsRemoteReady());
        EXPECT_THAT(Time::Now() - phone.notes["seconds"].get<double>(),
                    testing::AllOf(testing::Gt(1.8), testing::Le(2.0)));
    });
}

TEST(StartUp, NoConfigRowSharesItsNameWithAPreference) {
    Phone phone;
    phone.seesOffers = true;
    phone.Run([](Driver& game) {
        UntilStarted(game);
        // Saving first puts the save's own keys among the preferences, so that a row named like
        // one of them is found.
        Service::PlayerDataService::Save();
        for (const auto& [key, row] : Service::DatabaseService::ConfigTable().Dictionary) {
            EXPECT_FALSE(Platform::Prefs().HasKey(key)) << key;
        }
    });
}

TEST(StartUp, AFailureIsShownOnTheLoadingScreen) {
    Phone phone;
    phone.Run([&](Driver& game) {
        ReplaceTables(phone.folder, {{"Config", "Key|Value\nMaxLife|5|6"}});
        game.Wait(4);
        ShootIfAsked(game, "StartUpFailure");
        EXPECT_FALSE(IsInMainScene());
        EXPECT_TRUE(game.Shows("Config.table:2, row 0, column Value"));
        EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("Config.table")));
    });
}

TEST(StartUp, HoldsWhileOfflineWhenANetworkIsRequired) {
    Phone().Run([](Driver& game) {
        SetConfig("InternetChecker", "true");
        // The first pass goes offline while loading and must be held there; the second does so
        // from the home screen, where StartAtLevel at the end of the first pass has led.
        for (const bool hasStarted : {false, true}) {
            Platform::ThisDevice().online = false;
            game.UntilScreen("InternetPanel");
            game.Back();
            // Long enough for the repeated check to come round with the panel already up; it must
            // not open a second one.
            game.Wait(7);
            EXPECT_EQ(std::ranges::count(game.Screens(), "InternetPanel"), 1);
            EXPECT_FALSE(game.FindButton("Close"));
            EXPECT_EQ(IsInMainScene(), hasStarted);
            Platform::ThisDevice().online = true;
            game.UntilScreenGone("InternetPanel", 2);
            StartAtLevel(game, 2);
        }
    });
}

TEST(StartUp, FrameRateAndResolutionFollowTheGameState) {
    Phone phone;
    phone.options.size = {1440, 3120};
    phone.Run([](Driver& game) {
        SetConfig("MenuFrameRate", "40");
        SetConfig("PauseFrameRate", "20");
        StartAtLevel(game, 2);
        const auto expect = [](int frameRate, Platform::PixelSize resolution) {
            EXPECT_EQ(Platform::Screen().targetFrameRate, frameRate);
            EXPECT_EQ(Platform::Screen().Resolution(), resolution);
        };
        const auto cover = [](bool isCovered) {
            Messenger::Broadcast<EventKey::OnFullScreenUIStateChanged>(isCovered);
        };
        cover(false);
        expect(40, {1080, 2340});
        // Covering twice must neither halve the resolution again nor need uncovering twice: a
        // single false below brings back 1080 by 2340.
        cover(true);
        cover(true);
        expect(20, {540, 1170});
        Messenger::Broadcast<EventKey::OnGameStateChanged>(EGameState::InGame);
        cover(false);
        expect(60, {1080, 2340});
        FrameRateHandler::SetBatterySaver(true);
        Messenger::Broadcast<EventKey::OnGameStateChanged>(EGameState::InGame);
        expect(30, {1080, 2340});
    });
}

TEST(StartUp, TheBatterySaverHalvesTheScreensOwnRateButNeverGoesBelowSixtyFull) {
    struct Case {
        int refreshRate;
        int full, saving;
    };
    // The floor of 60 applies before the halving: 50 gives 60 and 30, while 90 gives 90 and 45. A
    // screen that reports 0 gets the same rates as one of 60.
    for (const auto [refreshRate, full, saving] :
         {Case{50, 60, 30}, Case{60, 60, 30}, Case{90, 90, 45}, Case{120, 120, 60}, Case{0, 60, 30}}) {
        EXPECT_EQ(FrameRateHandler::FullRate(refreshRate, false), full) << refreshRate;
        EXPECT_EQ(FrameRateHandler::FullRate(refreshRate, true), saving) << refreshRate;
    }
}

TEST(FlashSaleData, AnOfferIsAvailableUntilItsTokenIsOwned) {
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        // This one token takes away two offers, its own and the one that removes ads, while the
        // other two stay.
        PlayerSave().resourceData.Add(DataManagement::EResource::Vip2Token, 1);
        EXPECT_FALSE(Game::SDK::RemoveAd_FlashSalePopUpData().IsAvailable());
        EXPECT_TRUE(Game::SDK::Vip1_FlashSalePopUpData().IsAvailable());
        EXPECT_FALSE(Game::SDK::Vip2_FlashSalePopUpData().IsAvailable());
        EXPECT_TRUE(Game::SDK::SpringSale_FlashSalePopUpData().IsAvailable());
    });
}

const ScreenCases screens{
    {"InternetPanel",
     [](Driver& game) {
         StartAtLevel(game, 2);
         // The check every few seconds would put its own offline screen, which cannot be closed, over this one.
         InternetVerifier::Instance->Root().Destroy();
         Platform::ThisDevice().online = false;
         InternetVerifier::CheckInternetAndShowMessage().Forget();
     },
     "Close"},
};

}  // namespace
