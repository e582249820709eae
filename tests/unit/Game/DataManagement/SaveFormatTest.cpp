/*
 * These tests pin the exact JSON text that the player's save leaves under its keys, and how
 * damaged or partial text is read back. A typical test puts raw JSON in with StoreJson, calls
 * Reload so that the save is built again from it, and then lets ExpectStored save and compare the
 * result letter for letter. The two tables of records give the text for a new player and for one
 * with filled records. Later tests cover the numbered copies kept of unreadable text, the change
 * of season pass by date, and the encrypted file store.
 */
#include "Game/DataManagement/RaceData.h"
#include "Game/DataManagement/SaveUtility.h"
#include "Game/DataManagement/SeasonData.h"
#include "Platform/Host.h"
#include "support/SaveStage.h"
#include "support/Saves.h"

namespace {

using namespace DataManagement;
using Platform::Prefs;
using SaveFormat = SaveStage;
using Texts = std::vector<std::pair<std::string, std::string>>;

// The text that a player without progress is saved as. UserData is missing here because its id
// differs from player to player, so it is matched by a pattern instead. The keys of this table
// also serve as the list of records that ClearSave must remove and that the test of missing lists
// overwrites.
const Texts NewRecords = {
    {"PlayData", R"({"data":{}})"},
    {"ResourceData", R"({"resouces":{}})"},
    {"PropertyData", R"({"IntValues":{},"FloatValues":{},"StringValues":{}})"},
    {"SubscriptionData", R"({"subscriptions":{}})"},
    {"InventoryData",
     R"({"items":{"BackGround0":{"id":"BackGround0","value":1},"Board0":{"id":"Board0","value":1},)"
     R"("Bolt0":{"id":"Bolt0","value":1}},"equipedItems":{"BackGround":{"id":"BackGround0","value":1},)"
     R"("Board":{"id":"Board0","value":1},"Bolt":{"id":"Bolt0","value":1}}})"},
    {"DailyChallengeData", R"({"giftProgresses":null,"lastUpdate":null,"dayChallenges":{}})"},
    {"SaleData", R"({"deals":[],"sales":{"saleDatas":[],"sharedDatas":[]}})"},
    {"LifeData", R"({"lastUpdated":"0001-01-01T00:00:00"})"},
    {"EventMissionData", R"({"seasons":[null,null],"createDate":null,"saveKey":"EventMissionData"})"},
    {"NewSeasonMissionData", R"({"seasons":[null,null],"createDate":"0001-01-01T00:00:00",)"
                             R"("endDate":"0001-01-01T00:00:00","title":null,"index":-1,"SeasonIndex":0})"},
};

// Filled records chosen to show any loss in a round trip. They hold a resource under the bare
// number 77, map keys out of alphabetical order ("b" before "a"), an escaped quote beside a
// non-ASCII letter, a repeated purchase, and times written with an offset, with Z and with
// neither. A reader or writer that normalises one of these changes the stored text and fails the
// comparison.
const Texts FullRecords = {
    {"UserData", R"({"day":3,"lastCheckInDate":"12/25/2026 00:00:00","id":"me","UserName":"Åsa \"A\""})"},
    {"PlayData",
     R"({"data":{"HighIQ":{"level":4,"subLevel":1,"maxTier":2,"currentTier":3,"unclaimedRewards":["Coin,5"]}}})"},
    {"ResourceData", R"({"resouces":{"Life":5,"Coin":10,"77":1}})"},
    {"PropertyData", R"({"IntValues":{"b":1,"a":2},"FloatValues":{"x":0.1},"StringValues":{"s":"t"}})"},
    {"SubscriptionData",
     R"({"subscriptions":{"UnlimitLife":{"startTime":"2026-12-01T10:00:00.5+00:00",)"
     R"("endTime":"2026-12-02T10:00:00Z","lastDailyGiftClaimed":"2026-12-03T10:00:00","type":12,"isActivated":false}}})"},
    {"DailyGiftData",
     R"({"streak":2,"lastDailyGiftClaimed":"12/24/2026 00:00:00","lastBonusClaimed":"12/23/2026 00:00:00"})"},
    {"DailyChallengeData", R"({"giftProgresses":[{"isClaimed":true}],"lastUpdate":"12/25/2026 09:00:00",)"
                           R"("dayChallenges":{"7":{"dayOfMonth":7,"isFinished":true}}})"},
    {"RaceData",
     R"({"startTime":"2026-12-01T00:00:00","endTime":"3025-12-02T00:00:00",)"
     R"("availableTime":"2026-12-03T00:00:00","disposeTime":"2026-12-04T00:00:00","isJoined":true,)"
     R"("invitationShowCount":1,"racers":{"me":{"mainPlayer":true,"ID":"me","userName":null,"country":"SE",)"
     R"("timeToSolveALevel":[3.0,61.7],"totalTime":64.7,"rank":1,"lastTotalFinishedLevel":1,)"
     R"("totalSuccessSolveTime":3.0,"totalFinishedLevel":2}},"IsLastRaceDone":true})"},
    {"ProgressData", R"({"loseStreak":1,"winStreak":2,"loseStreakOfCurrentSession":3,"winStreakOfCurrentSession":4,)"
                     R"("totalWinOfDay":5,"totalLoginOfDay":6,"totalRaceOfDay":7,"PurchasedProducts":["a","a"],)"
                     R"("AppliedGiftCodes":["C"],"notificationIds":[],"TotalPurchase":2})"},
    {"SaleData",
     R"({"deals":[{"startDate":"2026-12-01T00:00:00","expireDate":"2026-12-02T00:00:00","saleID":12,)"
     R"("saleType":1}],"sales":{"saleDatas":[{"saleID":1000,"place":-1,"showCount":1,"autoShowCount":2,)"
     R"("createdDate":"2026-12-01T00:00:00","updatedDate":"2026-12-02T00:00:00","data":{"saleID":1000,)"
     R"("showCount":3,"index":4,"bannerShowCount":{"ID_SaleHome1":5,"SaleTopInGameList1":6}}}],"sharedDatas":[]}})"},
    {"EventMissionData", R"({"seasons":[{"type":0,"isLocked":false,"rewards":[{"index":7,"claimState":1}]},)"
                         R"({"type":1,"isLocked":true,"rewards":[]}],"createDate":"","saveKey":"EventMissionData"})"},
};

// Saves before it compares, so what is checked is the text written from the loaded objects and not
// the text that a test has just put in.
void ExpectStored(const Texts& records) {
    PlayerSave().Save();
    for (const auto& [key, json] : records) {
        EXPECT_EQ(StoredJson(key), json);
    }
}

TEST_F(SaveFormat, ANewPlayerIsFirstSavedAfterTenSecondsOfGameTime) {
    // With the time scale at 0 the five seconds waited must not count towards the first save.
    // After that 9.9 seconds is still too early, and another 0.2 brings the game time to 10.1,
    // just past the ten.
    Time::SetScale(0);
    driver.Wait(5);
    Time::SetScale(1);
    driver.Wait(9.9f);
    EXPECT_FALSE(Prefs().HasKey("UserData"));
    driver.Wait(0.2f);
    // The id is made per player, so the pattern fixes just its shape: lower-case hexadecimal
    // digits in groups of 8, 4, 4, 4 and 12.
    EXPECT_THAT(
        StoredJson("UserData"),
        testing::MatchesRegex(
            R"(\{"day":0,"lastCheckInDate":null,"id":"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}","UserName":null\})"));
    ExpectStored(NewRecords);

    // The save just made put these keys in the preferences, so their absence afterwards is the
    // work of ClearSave.
    Service::PlayerDataService::ClearSave();
    for (const auto& [key, json] : NewRecords) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
}

TEST_F(SaveFormat, StoredRecordsAreWrittenBackLetterForLetter) {
    // All the records go in before the single Reload, so they are loaded together as one player's
    // save and cannot lean on defaults left by a neighbour.
    for (const auto& [key, json] : FullRecords) {
        StoreJson(key, json);
    }
    Reload();
    ExpectStored(FullRecords);
}

TEST_F(SaveFormat, ARecordThatLacksItsListsIsFilledAsANewOne) {
    // The same text is put under all the keys, so a record meets members that belong to others.
    // The second text must also end as a new record: the empty seasons grow back to two nulls, the
    // null sale is dropped, the foreign saveKey gives way to the record's own, and the unknown x
    // is ignored.
    for (const char* json : {"{}", R"({"seasons":[],"sales":{"saleDatas":[null]},"saveKey":"Other","x":1})"}) {
        for (const auto& [key, unused] : NewRecords) {
            StoreJson(key, json);
        }
        Reload();
        ExpectStored(NewRecords);
        // Missing or unknown members do not count as damage, so no copy is set aside and nothing
        // is reported as kept.
        EXPECT_FALSE(Prefs().HasKey("SaleData.unreadable1"));
        EXPECT_EQ(SaveUtility::TakeKeptUnreadable(), EKept::Nothing);
    }
    // A date that is missing altogether is filled with a day, here 12/26/2026. That differs from a
    // date stored as null, which the table of damaged records below expects to come back as an
    // empty text.
    StoreJson("DailyGiftData", R"({"streak":2,"lastDailyGiftClaimed":"12/24/2026 00:00:00"})");
    Reload();
    ExpectStored({{"DailyGiftData", R"({"streak":2,"lastDailyGiftClaimed":"12/24/2026 00:00:00",)"
                                    R"("lastBonusClaimed":"12/26/2026 00:00:00"})"}});
}

/// What a damaged record is read as, whether it was kept aside in part or whole, and what is stored from it then.
struct Damaged {
    std::string key, stored;
    EKept kept;
    std::string read;
};

TEST_F(SaveFormat, ADamagedRecordIsReadEntryByEntryAndKeptAside) {
    // Text that does not parse, or whose root is no object, is kept as Whole and read as a new
    // record; a bad entry inside gives Part and costs that entry alone. Numbers are not wrapped:
    // 4294967301 is 2^32 + 5, which cut to 32 bits would pass for 5 Gems, so the entry is dropped.
    // Clamping is no damage: Coin -4 becomes 0 and the result stays Nothing. The bare word NaN
    // loses one entry, while the misspelt Nan spoils the whole text. TotalPurchase comes out as 2,
    // matching the two products left.
    const std::vector<Damaged> cases = {
        {"ResourceData", "{", EKept::Whole, R"({"resouces":{}})"},
        {"ResourceData", "[]", EKept::Whole, R"({"resouces":{}})"},
        {"ResourceData", "null", EKept::Whole, R"({"resouces":{}})"},
        {"ResourceData", R"({"resouces":[]})", EKept::Part, R"({"resouces":{}})"},
        {"ResourceData", R"({"resouces":null})", EKept::Part, R"({"resouces":{}})"},
        {"PlayData", R"({"data":null})", EKept::Part, R"({"data":{}})"},
        {"ResourceData", R"({"resouces":{"3":7,"Coin":-4,"Life":2147483647}})", EKept::Nothing,
         R"({"resouces":{"Ticket":7,"Coin":0,"Life":2147483647}})"},
        {"ResourceData", R"({"resouces":{"Coin":5,"Gem":"x","Ticket":3}})", EKept::Part,
         R"({"resouces":{"Coin":5,"Ticket":3}})"},
        {"ResourceData", R"({"resouces":{"Coin":5,"Nut":1,"Ticket":3}})", EKept::Part,
         R"({"resouces":{"Coin":5,"Ticket":3}})"},
        {"ResourceData", R"({"resouces":{"Coin":1e20,"Gem":4294967301,"Ticket":0.5,"Life":null,"HintToken":2}})",
         EKept::Part, R"({"resouces":{"HintToken":2}})"},
        {"ResourceData", R"({"resouces":{"Coin":NaN,"Gem":-Infinity,"Ticket":3,"Life":"\"NaN"}})", EKept::Part,
         R"({"resouces":{"Ticket":3}})"},
        {"ResourceData", R"({"resouces":{"Coin":Nan}})", EKept::Whole, R"({"resouces":{}})"},
        {"PropertyData", R"({"IntValues":{"ChainOfferStreak":2147483647,"AD_x":-5,"a":"1"},"FloatValues":{"f":1e300}})",
         EKept::Part, R"({"IntValues":{"ChainOfferStreak":1000000,"AD_x":0},"FloatValues":{},"StringValues":{}})"},
        {"PropertyData", R"({"IntValues":{"a":1},"StringValues":{"s":5}})", EKept::Part,
         R"({"IntValues":{"a":1},"FloatValues":{},"StringValues":{}})"},
        {"PropertyData", R"({"IntValues":5,"StringValues":{"s":"t"}})", EKept::Part,
         R"({"IntValues":{},"FloatValues":{},"StringValues":{"s":"t"}})"},
        {"PlayData", R"({"data":{"Normal":{"level":"12"},"HighIQ":{"level":-5,"maxTier":2147483647},"Nope":{}}})",
         EKept::Part,
         R"({"data":{"Normal":{"level":0,"subLevel":0,"maxTier":0,"currentTier":0,"unclaimedRewards":[]},)"
         R"("HighIQ":{"level":0,"subLevel":0,"maxTier":1000000,"currentTier":0,"unclaimedRewards":[]}}})"},
        // A member that cannot be read keeps its default, and the members beside it their values.
        {"PlayData", R"({"data":{"Normal":{"level":NaN,"subLevel":2,"maxTier":3,"unclaimedRewards":null}}})",
         EKept::Part,
         R"({"data":{"Normal":{"level":0,"subLevel":2,"maxTier":3,"currentTier":0,"unclaimedRewards":[]}}})"},
        {"DailyGiftData", R"({"streak":[2],"lastDailyGiftClaimed":null,"lastBonusClaimed":"12/23/2026 00:00:00"})",
         EKept::Part, R"({"streak":0,"lastDailyGiftClaimed":"","lastBonusClaimed":"12/23/2026 00:00:00"})"},
        {"SaleData", R"({"deals":[{"startDate":{},"expireDate":"2026-12-02T00:00:00","saleID":null,"saleType":1}]})",
         EKept::Part,
         R"({"deals":[{"startDate":"0001-01-01T00:00:00","expireDate":"2026-12-02T00:00:00","saleID":0,)"
         R"("saleType":1}],"sales":{"saleDatas":[],"sharedDatas":[]}})"},
        {"NewSeasonMissionData", R"({"index":"2","title":5,"seasons":[{"type":1,"isLocked":"yes"},{"type":"1"}]})",
         EKept::Part,
         R"({"seasons":[{"type":1,"isLocked":false,"rewards":[]},{"type":0,"isLocked":false,"rewards":[]}],"createDate":"0001-01-01T00:00:00",)"
         R"("endDate":"0001-01-01T00:00:00","title":null,"index":-1,"SeasonIndex":0})"},
        // Null stands for none in what can hold none, and for the empty texts and lists that are stored so.
        {"DailyChallengeData", R"({"giftProgresses":null,"lastUpdate":null,"dayChallenges":{}})", EKept::Nothing,
         R"({"giftProgresses":null,"lastUpdate":null,"dayChallenges":{}})"},
        {"ProgressData", R"({"loseStreak":Infinity,"winStreak":2147483647,"PurchasedProducts":["a",5,"b"]})",
         EKept::Part,
         R"({"loseStreak":0,"winStreak":1000000,"loseStreakOfCurrentSession":0,"winStreakOfCurrentSession":0,)"
         R"("totalWinOfDay":0,"totalLoginOfDay":0,"totalRaceOfDay":0,"PurchasedProducts":["a","b"],)"
         R"("AppliedGiftCodes":[],"notificationIds":[],"TotalPurchase":2})"},
        {"NewSeasonMissionData", R"({"index":-7})", EKept::Nothing,
         R"({"seasons":[null,null],"createDate":"0001-01-01T00:00:00","endDate":"0001-01-01T00:00:00",)"
         R"("title":null,"index":-1,"SeasonIndex":0})"},
    };
    for (const auto& [key, stored, kept, read] : cases) {
        SCOPED_TRACE(stored);
        // Several cases share a key, and copies are numbered upwards. Without this removal the
        // copy of an earlier case would hold number 1 and the next one would land under number 2.
        Prefs().DeleteKey(key + ".unreadable1");
        StoreJson(key, stored);
        Reload();
        // Asked right after the reload and before ExpectStored saves, so the answer belongs to the
        // loading of this case.
        EXPECT_EQ(SaveUtility::TakeKeptUnreadable(), kept);
        if (kept != EKept::Nothing) {
            // The copy is the full original text even when just a part of it was unreadable, so
            // nothing is lost when the repaired record is saved over it.
            EXPECT_EQ(StoredJson(key + ".unreadable1"), stored);
        }
        // Saving now replaces the damaged text under its own key by what could be read.
        ExpectStored({{key, read}});
    }
}

TEST_F(SaveFormat, EachUnreadableTextIsKeptOnce) {
    int count = 0;
    for (const char* json : {"{", "[]", R"({"resouces":[]})"}) {
        // The new text replaces the last one under the same key, while the copies made earlier
        // stay.
        StoreJson("ResourceData", json);
        Reload();
        // Loading again must add no second copy. If it did, "{" would take numbers 1 and 2, and
        // "[]" would no longer be found under number 2.
        Reload();
        EXPECT_EQ(StoredJson(fmt::format("ResourceData.unreadable{}", ++count)), json);
    }
    // Three different texts fill the numbers 1 to 3, so number 4 must be free.
    EXPECT_FALSE(Prefs().HasKey(fmt::format("ResourceData.unreadable{}", ++count)));
}

TEST_F(SaveFormat, TheOldSeasonPassIsKeptOnlyThrough2024) {
    // An empty object is enough for an old pass to load, since missing members take their
    // defaults.
    StoreJson("SeasonMissionData", "{}");
    // The last day on which the old pass is loaded; the first day of 2025 is the other side of the
    // limit. On both sides just one of the two season pointers is set.
    SkipTo({2024, 12, 31});
    Reload();
    ASSERT_TRUE(PlayerSave().seasonPassData);
    EXPECT_FALSE(PlayerSave().seasonMissionData);
    PlayerSave().Save();
    // While the old pass is in use, a save must not create the record of the new one.
    EXPECT_FALSE(Prefs().HasKey("NewSeasonMissionData"));

    SkipTo({2025, 1, 1});
    Reload();
    EXPECT_FALSE(PlayerSave().seasonPassData);
    EXPECT_TRUE(PlayerSave().seasonMissionData);
    // The old record outlives ClearSave. Its saveKey shows that the text is the one written by the
    // Save above, because the "{}" put in at the start had none.
    PlayerSave().ClearSave();
    EXPECT_THAT(StoredJson("SeasonMissionData"), testing::HasSubstr(R"("saveKey":"SeasonMissionData")"));
}

TEST_F(SaveFormat, TheFileStoreUsesAFreshVectorAndKeepsTheOldFileWhenASaveFails) {
    // From here on saves go to encrypted files in the test's folder, one file named after each
    // key, instead of to the preferences.
    SaveUtility::SetHandler(std::make_unique<EncryptedSaveService>());
    ResourceData& resources = PlayerSave().resourceData;
    resources.Set(EResource::Coin, 5);
    ASSERT_TRUE(resources.Save());
    const std::string first = Engine::ReadFile(folder.Path() / "ResourceData");
    ASSERT_TRUE(resources.Save());
    // The size fits a 16-byte vector followed by the 23 bytes of {"resouces":{"Coin":5}} padded to
    // the next full block, 32 bytes: 16 + 32 = 48.
    EXPECT_EQ(first.size(), 48);
    // The content is the same in both saves, so a difference in the first 16 bytes can come from
    // nothing but a new vector.
    EXPECT_NE(Engine::ReadFile(folder.Path() / "ResourceData").substr(0, 16), first.substr(0, 16));

    // A directory in the place of the temporary file makes writing that file fail, so the real one
    // must never be touched.
    std::filesystem::create_directory(folder.Path() / "ResourceData.tmp");
    resources.Set(EResource::Coin, 6);
    // The failure is returned to the caller and logged once, but it does not stop the other
    // records: LifeData must be on disk afterwards.
    EXPECT_FALSE(PlayerSave().Save());
    EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ResourceData was not saved")));
    // Memory already holds 6 coins. Reading the file itself gives 5, which proves that the old
    // save survived whole.
    EXPECT_EQ(SaveUtility::Handler().LoadFile<ResourceData>("ResourceData")->Get(EResource::Coin), 5);
    EXPECT_TRUE(SaveUtility::Handler().HasSave("LifeData"));

    // Five bytes cannot even hold the 16-byte vector. Loading must then give no record, not read
    // past the end.
    folder.Write("LifeData", "short");
    EXPECT_FALSE(SaveUtility::Handler().LoadFile<LifeData>("LifeData"));
}

}  // namespace
