/*
 * These tests check how pipe-separated tables are parsed, how typed tables are filled from them,
 * and whether the shipped content is consistent. The first group builds a Table from text or swaps
 * files through ReplaceTables before asking DatabaseService for the typed table, which is where
 * bad cells come to light. The last group replaces nothing and walks the real content: hidden
 * duplicate rows, rewards without an item, and pictures that cannot be loaded.
 */
#include "Game/Database/DatabaseService.h"
#include "Game/Database/LevelDataSO.h"
#include "Game/Database/LevelPackSO.h"
#include "Game/Database/WorldData.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Text.h"
#include "support/Content.h"
#include "support/Player.h"
#include "support/Stage.h"

namespace {

using Database::ETable;
using Game::EGameMode;
using Service::DatabaseService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Tables = Stage;

// PassRate and TimeLimit stand between Pack_2 and Pack_3, so a row that gives a pass rate must
// fill its cells in this order. Cells left off at the end count as empty.
constexpr auto LevelHeader =
    "Level|Map|Pack_1|Pack_2|Reward|PassRate|TimeLimit|Pack_3|Pack_4|Pack_5|Pack_6|Pack_7|Pack_8|Pack_9|Pack_10\n";

// Matches a callable that throws a runtime_error whose message contains the part. The call under
// test is therefore passed unevaluated, as a lambda or a function name.
auto FailsWith(const std::string& part) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(part));
}

TEST_F(Tables, ReadCommentsEscapesAndShortRowsInAnyColumnOrder) {
    // In the file's own text the first Item reads a\|b\nc: the escaped bar is no cell border and
    // \n becomes a line break. The comment, the blank line, the carriage returns and the spaces
    // around cells all disappear. Row 0 ends before Total, which then reads as 0.
    const Database::Table table(ETable::LuckyWheel, "# slots\r\nID | Item | Total\r\n\r\n 3 | a\\|b\\nc\r\n4||-2");
    ASSERT_EQ(table.CountEntities(), 2);
    EXPECT_EQ(table.GetEntity(0).Text("Item"), "a|b\nc");
    EXPECT_EQ(table.GetEntity(0).Integer("Total"), 0);
    EXPECT_EQ(table.GetEntity(1).Integer("Total"), -2);
    // Rows count from 0, so with two rows index 2 is the first one out of range. A column that the
    // table does not have is an error too, unlike an empty cell.
    EXPECT_THAT([&] { table.GetEntity(2); }, FailsWith("has no row 2"));
    EXPECT_THAT([&] { table.GetEntity(0).Text("Icon"); }, FailsWith("column Icon"));
}

TEST_F(Tables, BadContentNamesFileRowAndColumn) {
    const std::string header = "Product|Group|PaymentMethod|Title|Description|Icon\n";
    const std::tuple<ETable, std::string, std::string> cases[] = {
        {ETable::LuckyWheel, "ID|Item|Total\n0|a|1\n\n1|b|1.5", "LuckyWheel.table:4, row 1, column Total"},
        {ETable::LuckyWheel, "ID|Item|Total\n0|a|1|2", "LuckyWheel.table:2, row 0, column Total: more cells"},
        {ETable::LuckyWheel, "ID|Item", "LuckyWheel.table, header, column Total"},
        {ETable::LuckyWheel, "ID|Item|Total|Odds", "LuckyWheel.table, header, column Odds"},
        {ETable::LuckyWheel, "", "LuckyWheel.table: the header is missing"},
        {ETable::Store, header + "P|Hat", "Store.table:2, row 0, column Group"},
    };
    for (const auto& [id, text, error] : cases) {
        EXPECT_THAT([&] { Database::Table(id, text); }, FailsWith(error));
    }
}

TEST_F(Tables, AFailedFillFailsEveryTimeAndSparesOtherTables) {
    // The names of payment methods are case-sensitive, so "coin" in the second row is the bad
    // cell.
    ReplaceTables(folder, {{"Booster", "BoosterID|Method|BoosterName|Title\n1|Coin,1\n2|coin,100"}});
    // The second call must fail like the first. A table left half filled by the first attempt
    // would otherwise be handed out as if it were complete.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(DatabaseService::BoosterTable, FailsWith("Booster.table:3, row 1, column Method"));
    }
    EXPECT_TRUE(DatabaseService::ItemTable().GetItem("Coin"));
}

TEST_F(Tables, KeepRowOrderAndTheFirstRowOfAKey) {
    // Repeated keys run through all these tables. The second Booster row with key 3 cannot be
    // parsed as a method, and the fill must still succeed, so a hidden row is skipped before its
    // cells are read. The Config row without a key is dropped.
    ReplaceTables(folder,
                  {{"BattlePass", "ID|RewardsFree|RewardsVIP|TokenRequire\n2|a|A\n0|b|B\n2|c|C"},
                   {"Booster", "BoosterID|Method|BoosterName|Title\n3|Coin, 100;Ad,1\n3|malformed"},
                   {"Config", "Key|Value\nK|1\nK|2\n|3"},
                   {"Store", "Product|Group|PaymentMethod|Title|Description|Icon\nP1|Bolt|Gem,20,x\nP1|Board\nP2|1"},
                   {"ChainOffer", "ID|Rewards|IAP\n0|a\n1|b\n3|c"}});
    std::vector<std::string> vip;
    // Index 1 gives the VIP rewards. The IDs come as 2, 0, 2: file order is kept, hence A before
    // B, and the later C loses to the first row of ID 2.
    for (const auto& [id, tier] : *DatabaseService::SeasonMissionTable().Get(1)) {
        vip.push_back(tier.rewards);
    }
    EXPECT_THAT(vip, ElementsAre("A", "B"));
    EXPECT_THAT(DatabaseService::BoosterTable().GetBooster(EBooster::AddTime)->Methods,
                ElementsAre(Payment{EPaymentMethod::Coin, 100}, Payment{EPaymentMethod::Ad, 1}));
    EXPECT_EQ(DatabaseService::ConfigTable().Get("K")->value, "1");
    EXPECT_FALSE(DatabaseService::ConfigTable().Get(""));

    const StoreTable::Map& bolts = DatabaseService::StoreTable().GetByGroup(EItemGroupType::Bolt);
    // A third field after the price is ignored, and a row without a payment gets the default one.
    // P2 names its group by the number 1 and is found among the bolts.
    EXPECT_EQ(bolts.Find("P1")->payment, (Payment{EPaymentMethod::Gem, 20}));
    EXPECT_EQ(bolts.Find("P2")->payment, Payment{});
    // The one Board row repeats the key P1 and is hidden, which leaves the group without products,
    // and asking for it throws.
    EXPECT_ANY_THROW(DatabaseService::StoreTable().GetByGroup(EItemGroupType::Board));

    // The results fit an index wrapped by the number of rows and then looked up by ID: 4 modulo 3
    // is 1, which is "b", while 2 stays 2, an ID that no row has.
    EXPECT_EQ(DatabaseService::ChainOfferTable().GetItem(4).rewards, "b");
    EXPECT_ANY_THROW(DatabaseService::ChainOfferTable().GetItem(2));
}

TEST_F(Tables, ALevelFallsBackToTheBasePack) {
    // The pack names belong to the columns in order: Base to Map, Hard to Pack_1 and Broken to
    // Pack_2.
    SetConfig("LevelPackID", "Base;Hard;Broken");
    ReplaceTables(folder,
                  {{"NormalLevel", std::string(LevelHeader) + "0|a,1,90,Mind the gap;b;c|x;y|z,,90|Coin,5|87.5"}});
    const LevelEntity& level = *DatabaseService::GetLevelData(EGameMode::Normal).GetLevel(0);
    // The empty number in "z,,90" is reported as an error but costs just that pack. The level
    // itself still loads.
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("NormalLevel.table:2, row 0, column Pack_2")));
    EXPECT_THAT(level.GetMap(), testing::FieldsAre("a", 1, "Mind the gap", 90));
    EXPECT_EQ(level.PassRate, 87.5f);
    // Hard has two maps, x and y. Index 1 is its own y, index 2 falls back to c of the base pack,
    // and index 3 is beyond both and gives an invalid map. Broken has no maps left, so its total
    // is the base pack's 3.
    EXPECT_EQ(level.GetMap(1, "Hard").map, "y");
    EXPECT_EQ(level.GetMap(2, "Hard").map, "c");
    EXPECT_FALSE(level.GetMap(3, "Hard").IsValid());
    EXPECT_EQ(level.GetTotalMap("Hard"), 2);
    EXPECT_EQ(level.GetTotalMap("Broken"), 3);
}

TEST_F(Tables, LevelsAreFoundByPositionButDailyOnesByNumber) {
    const std::string rows = "Level|Map|Reward\n5|a\n1|b";
    ReplaceTables(folder, {{"OneLineLevel", rows}, {"DailyChallengeLevel", rows}});
    LevelTable& lazy = DatabaseService::GetLevelData(EGameMode::OneLine);
    // Position 5 is outside the two rows and throws. Position 0 exists but holds level 5, so
    // nothing is returned, and position 1 does hold level 1. The daily table goes by the number
    // and finds level 5 in the first row.
    EXPECT_ANY_THROW(lazy.GetLevel(5));
    EXPECT_FALSE(lazy.GetLevel(0));
    EXPECT_EQ(lazy.GetLevel(1)->GetMap().map, "b");
    EXPECT_EQ(DatabaseService::GetLevelData(EGameMode::DailyChallenge).GetLevel(5)->GetMap().map, "a");
}

TEST_F(Tables, ABoardLaidOutAsObjectsConverts) {
    Object& board = NewObject();
    // The number in brackets that tells copies apart is dropped from the name. Square and Range
    // become neither holes nor blocks.
    for (const char* name : {"Hole (1)", "Square", "Range", "Block (2)"}) {
        board.AddChild(name).At({1, 2}).sortingGroup = 3;
    }
    LevelData::LevelDataSO data;
    data.Convert(board);
    EXPECT_THAT(data.holes, ElementsAre(testing::FieldsAre(Vec2{1, 2}, false, false)));
    EXPECT_THAT(data.blocks, ElementsAre(testing::FieldsAre(Vec2{1, 2}, 0, Vec2{1, 1}, "Block", 3)));
}

using ShippedContent = Stage;

TEST_F(ShippedContent, HasNoRowThatAnEarlierOneHides) {
    // A table keeps the first row of a key, so a repeated key makes its count smaller than the
    // number of rows in the file.
    const std::pair<ETable, int> kept[] = {
        {ETable::Config, DatabaseService::ConfigTable().Dictionary.Count()},
        {ETable::Item, DatabaseService::ItemTable().Dictionary.Count()},
        {ETable::Booster, DatabaseService::BoosterTable().Dictionary.Count()},
        {ETable::Store, DatabaseService::StoreTable().Dictionary.Count()},
        {ETable::IAPProduct, DatabaseService::IAPProductTable().Dictionary.Count()},
        {ETable::LuckyWheel, DatabaseService::LuckyWheelRewardTable().Dictionary.Count()},
        {ETable::DailyGift, DatabaseService::DailyGiftTable().Dictionary.Count()},
        {ETable::SmartRace, DatabaseService::SmartRaceTable().Dictionary.Count()},
        {ETable::DailyChallenge, DatabaseService::DailyChallengeTable().Total()},
        {ETable::BattlePass, DatabaseService::BattlePassTable().Total()},
        {ETable::EventPass, DatabaseService::EventPassTable().Total()},
        {ETable::ChainOffer, DatabaseService::ChainOfferTable().Total()},
    };
    for (const auto& [id, count] : kept) {
        EXPECT_EQ(Database::Table::Open(id).CountEntities(), count) << EnumName(id);
    }
}

TEST_F(ShippedContent, RewardsOnlyItemsThatExist) {
    for (const ETable id : EnumValues<ETable>()) {
        for (const Database::Row& row : Database::Table::Open(id).Rows()) {
            for (const char* column :
                 {"Reward", "Rewards", "BonusReward", "RewardsFree", "RewardsVIP", "TokenRequire"}) {
                // Text throws for a column that the table lacks, hence the question first. An
                // empty text yields no reward to check.
                for (const std::string& entry : Split(row.Has(column) ? row.Text(column) : "", ';')) {
                    const std::vector<std::string> fields = Split(entry, ',');
                    // The size is tested first because the second field is read after it. An entry
                    // must name a known item and an amount, as in "Coin,5".
                    const bool isReward =
                        fields.size() > 1 && DatabaseService::ItemTable().GetItem(fields[0]) && ParseInt(fields[1]);
                    EXPECT_TRUE(entry.empty() || isReward) << row.Describe(column, entry);
                }
            }
        }
    }
}

TEST_F(ShippedContent, HasAnItemForEveryResourceAndEveryPictureThatItNames) {
    for (const auto resource : EnumValues<DataManagement::EResource>()) {
        if (resource != DataManagement::EResource::None) {
            EXPECT_EQ(DatabaseService::ItemTable().ItemOf(resource).resourceType, resource);
        }
    }
    for (const auto& [id, item] : DatabaseService::ItemTable().Dictionary) {
        // The small icon must exist. The big icon and the texture may be absent, but loading them
        // must not throw.
        EXPECT_TRUE(Await(item.GetItemIcon())) << id;
        EXPECT_NO_THROW(Await(item.GetBigIcon())) << id;
        EXPECT_NO_THROW(Await(item.GetTexture())) << id;
    }
    EXPECT_GT(Await(WorldDataHandler::GetConfig())->TotalWorld(), 0);
    EXPECT_TRUE(Game::GameConfig::LevelMapPackDataHandler::GetConfig().GetPack("Base")->GetLevel(1));
}

}  // namespace
