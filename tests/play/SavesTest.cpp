/*
 * Checks what the game stores between runs: which records exist, how they are encrypted, when they
 * are saved, and what happens to unreadable or absurd content. Most tests prepare or damage the
 * storage in one run and look at it in the next, since a Phone keeps its storage across runs. Some
 * read that storage directly, others wait until the save is loaded and ask the game.
 */
#include "support/Saves.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Platform/Host.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace {

using DataManagement::EResource;
using Platform::Prefs;

TEST(Saves, AFreshPhoneHoldsFourteenRecordsAndKeepsThePlayersId) {
    Phone phone;
    phone.Run([&](Drive::Driver& game) {
        UntilStarted(game);
        game.Wait(11);
        phone.notes["id"] = PlayerSave().userData.id;
        // The run is cut off here, so the records and the id must have been stored by now.
        Phone::Kill();
    });
    // With another seed a newly made id would differ, so an equal one must come from the storage.
    phone.options.seed = 2;
    phone.Run([&](Drive::Driver& game) {
        // Read before the save is waited for, so the check concerns what the first run left
        // behind.
        for (const char* key : {"UserData", "PlayData", "ResourceData", "PropertyData", "SubscriptionData",
                                "DailyGiftData", "InventoryData", "DailyChallengeData", "RaceData", "ProgressData",
                                "SaleData", "LifeData", "EventMissionData", "NewSeasonMissionData"}) {
            EXPECT_TRUE(Json::parse(StoredJson(key)).is_object()) << key;
        }
        UntilSaveLoaded(game);
        EXPECT_EQ(PlayerSave().userData.id, phone.notes["id"].get<std::string>());
    });
}

TEST(Saves, RecordsAreEncryptedAsTheOpensslCommandDoesIt) {
    Phone().Run([](Drive::Driver& game) {
        // Placed before the save is loaded, so the game has to decrypt a fixed text. The second
        // half checks the other direction by exact comparison, so any change to the key, the
        // cipher or the written form of the record breaks it.
        Prefs().SetString("ResourceData", "4tT3PiIY6zhXQsaG9BqNl9TCyuXL2uMxYbvlol+MGak=");
        UntilSaveLoaded(game);
        EXPECT_EQ(Balance(EResource::Coin), 1234);

        DataManagement::ResourceData fiveLives;
        fiveLives.Set(EResource::Life, 5);
        fiveLives.Save();
        EXPECT_EQ(Prefs().GetString("ResourceData"), "nbJNoRFMqOUZGggKeA0QwC+rMqatIwJp8+eQWmkGKQs=");
    });
}

TEST(Saves, GarbageInOneRecordCostsThatRecordOnly) {
    Phone phone;
    phone.Run([](Drive::Driver& game) {
        StartAtLevel(game, 3);
        PlayerSave().resourceData.Set(EResource::Coin, 70);
        PlayerSave().userData.SetUserName("Ada");
        PlayerSave().Save();
        // Comes after the save, which would otherwise overwrite it.
        Prefs().SetString("ResourceData", "garbage");
        game.Frames();
    });
    phone.Run([](Drive::Driver& game) {
        UntilStarted(game);
        EXPECT_EQ(Balance(EResource::Coin), 0);
        EXPECT_EQ(PlayerSave().userData.UserName(), "Ada");
        EXPECT_EQ(PlayerSave().playData.GetData(Game::EGameMode::Normal).level, 2);
        // The unreadable text is moved to a numbered key instead of being lost, while coins fall
        // back to 0 and the other records load as usual.
        EXPECT_EQ(Prefs().GetString("ResourceData.unreadable1"), "garbage");
        game.UntilScreen("MessagePanel");
        EXPECT_TRUE(game.Shows("Your saved game could not be read, so it has been kept aside."));
        game.Wait(5);
        EXPECT_TRUE(game.Shows("Your saved game could not be read")) << "until it is tapped";
        game.Tap("OK");
        game.UntilScreenGone("MessagePanel");
    });
    phone.Run([](Drive::Driver& game) {
        UntilStarted(game);
        game.Wait(2);
        EXPECT_FALSE(game.Shows("Your saved game could not be read")) << "it is told once";
    });
}

TEST(Saves, WhatNobodySavedIsSavedEveryTwoMinutesAndNotOnQuitting) {
    Phone phone;
    phone.Run([](Drive::Driver& game) {
        StartAtLevel(game, 3);
        game.Wait(11);
        PlayerSave().resourceData.Set(EResource::Coin, 70);
        // Waits past the two-minute save, which stores 70. The 80 set afterwards is followed by no
        // save, so the next run must still find 70.
        game.Until([] { return Time::Now(Clock::Unscaled) > 121; }, "two minutes", 121);
        PlayerSave().resourceData.Set(EResource::Coin, 80);
    });
    phone.Run([](Drive::Driver&) { EXPECT_EQ(StoredBalance(EResource::Coin), 70); });
}

TEST(Saves, StoredLevelsAndCountsOutOfReachAreBroughtIntoIt) {
    for (const int stored : {INT_MAX, -5}) {
        Phone phone;
        phone.Run([stored](Drive::Driver& game) {
            StartAtLevel(game, 3);
            PlayerSave().Save();
            // Doubled braces are how fmt writes a single one; only the numbered places take the
            // stored value.
            StoreJson("PlayData", fmt::format(R"({{"data":{{"Normal":{{"level":{0},"subLevel":{0}}},)"
                                              R"("HighIQ":{{"level":{0},"maxTier":{0},"currentTier":{0}}}}}}})",
                                              stored));
            StoreJson("ProgressData", fmt::format(R"({{"winStreak":{0},"totalWinOfDay":{0}}})", stored));
            game.Frames();
        });
        phone.Run([stored](Drive::Driver& game) {
            UntilSaveLoaded(game);
            // Negative counts become 0 and oversized ones stop at the upper limit: -5 gives 0,
            // INT_MAX gives CountReach.
            const int reached = stored < 0 ? 0 : DataManagement::CountReach;
            EXPECT_EQ(PlayerSave().playData.GetData(Game::EGameMode::Normal).level, reached);
            const DataManagement::PlayByModeData& highIQ = PlayerSave().playData.GetData(Game::EGameMode::HighIQ);
            EXPECT_EQ(std::pair(highIQ.level, highIQ.currentTier), std::pair(reached, reached));
            EXPECT_EQ(PlayerSave().progressData.winStreak, reached);
            if (stored > 0) {
                UntilStarted(game);
                // Past the last level, with the start's advertisement and offer out of the way.
                game.Until(
                    [&] {
                        // This check also acts: it presses Back at each poll until the home screen
                        // stands alone.
                        if (game.Screens() != std::vector<std::string>{"HomePanel"}) {
                            game.Back();
                        }
                        return game.Shows("Random Level");
                    },
                    "the home screen's level", 20);
            }
        });
    }
}

}  // namespace
