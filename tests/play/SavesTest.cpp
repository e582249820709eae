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
        Phone::Kill();
    });
    phone.options.seed = 2;
    phone.Run([&](Drive::Driver& game) {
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
        Prefs().SetString("ResourceData", "garbage");
        game.Frames();
    });
    phone.Run([](Drive::Driver& game) {
        UntilStarted(game);
        EXPECT_EQ(Balance(EResource::Coin), 0);
        EXPECT_EQ(PlayerSave().userData.UserName(), "Ada");
        EXPECT_EQ(PlayerSave().playData.GetData(Game::EGameMode::Normal).level, 2);
        EXPECT_EQ(Prefs().GetString("ResourceData.unreadable1"), "garbage");
    });
}

TEST(Saves, WhatNobodySavedIsSavedEveryTwoMinutesAndNotOnQuitting) {
    Phone phone;
    phone.Run([](Drive::Driver& game) {
        StartAtLevel(game, 3);
        game.Wait(11);
        PlayerSave().resourceData.Set(EResource::Coin, 70);
        game.Until([] { return Time::Now(Clock::Unscaled) > 121; }, "two minutes", 121);
        PlayerSave().resourceData.Set(EResource::Coin, 80);
    });
    phone.Run([](Drive::Driver&) { EXPECT_EQ(StoredBalance(EResource::Coin), 70); });
}

}  // namespace
