/*
 * Checks how configuration values are looked up, parsed and replaced when they are unusable. A
 * value comes from the highest layer that has its key, and readers then apply a strict plain rule
 * or a range with a fallback to the tables. Larger settings arrive as JSON documents, which must
 * be complete and readable before they take effect. Parsed results, accepted ranges and already
 * logged complaints outlive a single read, so the order of reads within a test matters.
 */
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/ABTestObjectActiveHandler.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Platform/Host.h"
#include "support/CapturedLog.h"
#include "support/Content.h"
#include "support/Player.h"
#include "support/Stage.h"

namespace {

using namespace Game::GameConfig;
using Game::GlobalProperty;
using Tuning = Stage;
using testing::ElementsAre;

// Balanced and therefore valid JSON, but 100,000 levels deep, which a parser that recurses without
// a limit could not survive.
const std::string Deep = std::string(100'000, '[') + std::string(100'000, ']');

TEST_F(Tuning, TakesTheHighestLayerThatKnowsTheKey) {
    ReplaceTables(folder, {{"Config", "Key|Value\nAuthored|1\nStored|1\nGarbled|1\nTabled|1"}});
    Assets::Register<RemoteConfig>(RemoteConfigDataHandler::Path, [] {
        // The key appears twice on purpose: the first entry, 3, is the one that counts.
        return std::make_shared<RemoteConfig>(RemoteConfig{ConfigDictionary({{"Authored", "3"}, {"Authored", "9"}})});
    });
    Platform::Prefs().SetString("Authored", "2");
    Platform::Prefs().SetString("Stored", "2");
    Platform::Prefs().SetString("Garbled", "two");
    // Authored is in all three layers and takes the remote 3 over the stored 2 and the table's 1.
    // Garbled reads as 0 instead of falling through to the table's 1, because a layer is chosen by
    // having the key, not by having a readable value. The default of 12 serves unknown and empty
    // keys.
    const std::pair<std::string, int> cases[] = {{"Authored", 3}, {"Stored", 2},   {"Garbled", 0},
                                                 {"Tabled", 1},   {"Unknown", 12}, {"", 12}};
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(ConfigValue(key, "12").GetInt(), value) << key;
    }
    // A value set at run time outranks even the remote one, which was 3.
    SetConfig("Authored", "4");
    EXPECT_EQ(ConfigValue("Authored").GetInt(), 4);
}

TEST_F(Tuning, ParsesEachTypeStrictly) {
    // Outer spaces are ignored and True may be in any case shown here, but 1 and yes are not true.
    // An integer takes no fraction, no digit grouping and nothing beyond its range, so 3000000000
    // gives 0 while the float read still gives 3e9.
    const std::tuple<std::string, int, float, bool> cases[] = {
        {" 42 ", 42, 42, false},        {"1", 1, 1, false},     {"1.5", 0, 1.5f, false}, {"1,000.5", 0, 1000.5f, false},
        {"3000000000", 0, 3e9f, false}, {" True ", 0, 0, true}, {"yes", 0, 0, false},    {"", 0, 0, false}};
    for (const auto& [text, integer, number, flag] : cases) {
        const ConfigValue value("", text);
        EXPECT_EQ(std::tuple(value.GetInt(), value.GetFloat(), value.GetBool()), std::tuple(integer, number, flag))
            << text;
    }
}

TEST_F(Tuning, ASwitchHidesItsObject) {
    Object& object = NewObject();
    object.Add<ABTestObjectActiveHandler>("Trial", true);
    // The handler switches its object off as soon as it is added, because the switch is not yet
    // true.
    EXPECT_FALSE(object.IsActive());
    SetConfig("Trial", "true");
    object.SetActive(true);
    EXPECT_TRUE(object.IsActive());
}

TEST_F(Tuning, MalformedDocumentsReadAsEmptyAndAreNotKept) {
    // One document is cut off, one has a word where ticks belong and one names no known theme.
    // Each reader answers with its own default: the base pack, the current time and the default
    // theme.
    SetConfig("LevelPack", "{\"segmentLevels\":");
    SetConfig("EventTimeEnd", R"({"endDate":{"Christmas":"soon"}})");
    SetConfig("GameTheme", "Winter");
    EXPECT_EQ(GlobalProperty::LevelPack(45), "Base");
    EXPECT_EQ(GlobalProperty::EventEndDate().Get(UI::ETheme::Christmas), TimeManager::Now());
    EXPECT_EQ(GlobalProperty::Theme(), UI::ETheme::Default);
    // The deep value sits inside an otherwise correct document, so the limit has to hold for
    // nested fields too.
    SetConfig("LevelPack", R"({"segmentLevels": )" + Deep + "}");
    SetConfig("EventTimeEnd", R"({"endDate": {"Christmas": )" + Deep + "}}");
    EXPECT_EQ(GlobalProperty::LevelPack(45), "Base");
    EXPECT_EQ(GlobalProperty::EventEndDate().Get(UI::ETheme::Christmas), TimeManager::Now());

    // The ranges overlap from 40 to 50 and the first match wins, so level 50 gets A and 51 gets B.
    // Both ends are inclusive, and levels 0 and 101 lie outside and get the base pack. Reading
    // these values after the broken ones also shows that no failed parse was kept.
    SetConfig("LevelPack",
              R"({"segmentLevels":[{"from":1,"to":50,"levelPack":"A"},{"from":40,"to":100,"levelPack":"B"}]})");
    // A double near this size moves in steps of 128, so the final 1 survives only if the ticks are
    // read as an integer.
    SetConfig("EventTimeEnd", R"({"endDate":{"Christmas":639000000000000001}})");
    SetConfig("GameTheme", "christmas");
    const std::pair<int, std::string> packs[] = {{0, "Base"}, {50, "A"}, {51, "B"}, {101, "Base"}};
    for (const auto& [level, pack] : packs) {
        EXPECT_EQ(GlobalProperty::LevelPack(level), pack);
    }
    EXPECT_EQ(GlobalProperty::EventEndDate().Get(UI::ETheme::Christmas).Ticks(), 639000000000000001);
    EXPECT_EQ(GlobalProperty::Theme(), UI::ETheme::Christmas);
}

TEST_F(Tuning, AValueThatWouldStrandThePlayerGivesWayToTheTablesOnceLogged) {
    const CapturedLog log;
    const std::vector<std::string>& lines = log.Lines();
    ReplaceTables(folder, {{"Config", "Key|Value\nTiers|5,9\nPerTier|5"}});
    // Starts without a remembered pack document, so that the broken text below is parsed, and
    // logged, within this test.
    GlobalProperty::ClearLevelPackConfig();
    SetConfig("LevelPack", "{\"segmentLevels\":");
    // The third round repeats the first value to show that a complaint already made is not made
    // again, even with another bad value in between.
    for (const std::string perTier : {"abc", "0", "abc"}) {
        SetConfig("Tiers", "x,30");
        SetConfig("PerTier", perTier);
        // One bad element discards the whole list: x,30 yields the table's 5,9 and not a lone 30.
        EXPECT_THAT(Game::ChallengeModeProgressHandler::UnlockLevels(ConfigValue("Tiers")), ElementsAre(5, 9));
        EXPECT_EQ(ConfigValue("PerTier").GetUsableInt(1), 5) << perTier;
        EXPECT_EQ(ConfigValue("PerTier").GetInt(), 0) << "a plain read still gives 0";
        EXPECT_EQ(GlobalProperty::LevelPack(3), "Base");
    }
    // The lines are one for LevelPack, one for Tiers, and one each for the PerTier values abc and
    // 0.
    EXPECT_EQ(lines.size(), 4) << fmt::format("{}", fmt::join(lines, "\n"));

    SetConfig("PerTier", "7");
    EXPECT_EQ(ConfigValue("PerTier").GetUsableInt(1), 7);
    SetConfig("LevelPack", R"({"segmentLevels":[{"from":1,"to":5,"levelPack":"A"}]})");
    EXPECT_EQ(GlobalProperty::LevelPack(3), "A") << "a new text is parsed again";
}

TEST_F(Tuning, ANumberOutOfItsRangeGivesWayToTheTablesWhileAPlainReadKeepsWhatReads) {
    ReplaceTables(folder, {{"Config", "Key|Value\nPrice|2\nPerTier|5\nSteps|0;50;100\nBonus|50"}});
    // The three readers differ in their bounds: a price may be 0, a count must lie from 1 to
    // MostCount, and each step from 0 to 100. All return a vector so that one table of cases can
    // hold them.
    const auto price = [] { return std::vector{ConfigValue("Price").GetUsableInt(0)}; };
    const auto perTier = [] { return std::vector{ConfigValue("PerTier").GetUsableInt(1, ConfigValue::MostCount)}; };
    const auto steps = [] { return ConfigValue("Steps").GetUsableInts(';', 0, 100); };
    // Bounds are inclusive, so a price of 0 and a count of 1,000,000 are kept. A list is taken
    // whole or not at all: an empty element or one number out of range brings back 0;50;100.
    const std::tuple<std::string, std::string, std::function<std::vector<int>()>, std::vector<int>> cases[] = {
        {"Price", "-5", price, {2}},
        {"Price", "abc", price, {2}},
        {"Price", "0", price, {0}},
        {"PerTier", "2147483647", perTier, {5}},
        {"PerTier", "1000000", perTier, {1'000'000}},
        {"Steps", "0;2147483647", steps, {0, 50, 100}},
        {"Steps", "0;;100", steps, {0, 50, 100}},
        {"Steps", "", steps, {0, 50, 100}},
        {"Steps", "0;30;100", steps, {0, 30, 100}}};
    for (const auto& [key, value, read, expected] : cases) {
        SetConfig(key, value);
        EXPECT_EQ(read(), expected) << key << " " << value;
    }
    // A value that is no price, count, size, level or list keeps the plain rule.
    for (const auto& [value, plain] : {std::pair{"abc", 0}, {"-5", -5}, {"2147483647", 2147483647}}) {
        SetConfig("Bonus", value);
        EXPECT_EQ(ConfigValue("Bonus").GetInt(), plain) << value;
    }
}

TEST_F(Tuning, AKeyHasOneRangeWhereverItIsRead) {
    ReplaceTables(folder, {{"Config", "Key|Value\nPerTier|5\nMarks|1,2"}});
    SetConfig("PerTier", "2000000");
    SetConfig("Marks", "1,2000000");
    // The first ranged read settles the key's range as 1 to 1,000,000, which 2,000,000 exceeds.
    // Repeating the same read adds no error.
    EXPECT_EQ(ConfigValue("PerTier").GetUsableInt(1, ConfigValue::MostCount), 5);
    EXPECT_EQ(ConfigValue("PerTier").GetUsableInt(1, ConfigValue::MostCount), 5);
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    // Without an upper bound 2,000,000 would be acceptable, so getting 5 shows that the earlier
    // range still applies. The mismatch is reported as an error, because two readers of one key
    // would otherwise disagree about its value.
    EXPECT_EQ(ConfigValue("PerTier").GetUsableInt(1), 5) << "a second reader takes the first one's range";
    EXPECT_THAT(ConfigValue("Marks").GetUsableInts(',', 0, ConfigValue::MostCount), ElementsAre(1, 2));
    EXPECT_THAT(ConfigValue("Marks").GetUsableInts(',', 0), ElementsAre(1, 2));
    EXPECT_THAT(driver.TakeErrors(),
                ElementsAre(testing::HasSubstr("\"PerTier\" is read as 1 to 2147483647 here and as 1 to 1000000"),
                            testing::HasSubstr("\"Marks\" is read as a list")));
}

TEST_F(Tuning, APackListWhoseFirstNameIsNotTheBasePackGivesWayToTheTables) {
    const CapturedLog log;
    const std::vector<std::string>& lines = log.Lines();
    ReplaceTables(folder, {{"Config", "Key|Value\nLevelPackID|Base;Hard"}});
    // A list is accepted if it starts with Base, whatever follows: Base;;Spring even keeps its
    // empty middle name. Any other start, including an empty text, is logged and replaced by the
    // table's Base;Hard, which accounts for the four lines.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Spring", {"Base", "Hard"}},    {"0", {"Base", "Hard"}}, {"", {"Base", "Hard"}},
        {"Hard;Base", {"Base", "Hard"}}, {"Base", {"Base"}},      {"Base;;Spring", {"Base", "", "Spring"}}};
    for (const auto& [remote, names] : cases) {
        SetConfig("LevelPackID", remote);
        GlobalProperty::Forget();
        EXPECT_EQ(GlobalProperty::LevelPackID(), names) << remote;
    }
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("\"LevelPackID\" holds \"Spring\""), testing::_, testing::_,
                                   testing::HasSubstr("\"Hard;Base\"")));
}

TEST_F(Tuning, OnlyACompleteRemoteDocumentReplacesTheGameConfiguration) {
    const Json document = Json::parse(R"({
        "adConfig": {"coolDownConfigs": [{"level": 10, "cooldown": 60}, {"level": 30, "cooldown": 45}],
                     "configs": [{"key": "STARTAFTER", "value": 7}, {"key": 4, "value": 1}]},
        "gameConfig": {"rateConfig": {"configs": [{"level": 5, "chance": 1}]}}})");
    int updates = 0;
    GameConfigDataHandler::onUpdate.Add(&driver, [&](const Asset<Config>&) { ++updates; });
    const Asset<Config> builtIn = Await(GameConfigDataHandler::GetConfig());
    const CapturedLog log;
    const std::vector<std::string>& lines = log.Lines();
    // The game goes on with the configuration it has: each refusal is logged, and none is an error.
    for (const char* path : {"/adConfig", "/gameConfig", "/adConfig/configs", "/adConfig/coolDownConfigs",
                             "/gameConfig/rateConfig/configs"}) {
        GameConfigDataHandler::ApplyData(document.patch({{{"op", "remove"}, {"path", path}}}).dump());
    }
    // 1e400 is valid JSON but beyond the range of a double. It is refused both as the whole
    // document and buried in an entry.
    for (const std::string& refused : {R"({"adConfig": )" + Deep + "}", std::string("1e400"),
                                       std::string(R"({"adConfig": {"configs": [{"key": 0, "value": 1e400}]}})")}) {
        GameConfigDataHandler::ApplyData(refused);
    }
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    ASSERT_THAT(lines, testing::SizeIs(8));
    EXPECT_THAT(lines[5], testing::HasSubstr("\"Config\": is nested deeper than"));
    EXPECT_THAT(lines[6], testing::HasSubstr("\"Config\": holds a number too large to be read, which the game cannot"));
    // The same asset is still in place, not merely an equal one.
    EXPECT_EQ(Await(GameConfigDataHandler::GetConfig()), builtIn);

    GameConfigDataHandler::ApplyData(document.dump());
    const Asset<Config> config = Await(GameConfigDataHandler::GetConfig());
    // One update in total means that none of the eight refused documents notified the listeners.
    EXPECT_EQ(updates, 1);
    // The document does not give this count, so it keeps its built-in value.
    EXPECT_EQ(config->gameConfig.adNoticeCount, 5);
    EXPECT_TRUE(config->gameConfig.rateConfig.Check(5));
    EXPECT_FALSE(config->gameConfig.rateConfig.Check(6));
    // A property key may be written as its name or as its number: 4 stands for SKIP_AD. One that
    // is not listed reads as 0.
    EXPECT_EQ(config->adConfig.GetProperty(EAdConfigProperty::STARTAFTER), 7);
    EXPECT_EQ(config->adConfig.GetProperty(EAdConfigProperty::SKIP_AD), 1);
    EXPECT_EQ(config->adConfig.GetProperty(EAdConfigProperty::NATIVEAD_ENABLED), 0);
    // An entry covers levels up to and including its own. Level 10 still waits 60 seconds, 11
    // falls to the entry for 30, and 31, past the last entry, keeps that entry's 45.
    for (const auto& [level, seconds] : {std::pair{10, 60}, {11, 45}, {31, 45}}) {
        EXPECT_EQ(config->adConfig.GetCoolDown(level), seconds);
    }
}

TEST_F(Tuning, OfTwoIdentifiersOfOneKindTheLaterCounts) {
    using enum Game::SDK::IDs::EIDType;
    const Game::SDK::IDs ids = Game::SDK::Config::Parse(Json::parse(R"({"ids": [
        {"key": "ADJUST_APP_TOKEN", "values": ["old"]}, {"key": "VersionCode", "values": ["7"]},
        {"key": "ADJUST_APP_TOKEN", "values": ["new", "apple"]}]})"))
                                   .ids;
    // Values are stored by platform position, with the first as the default and the second for
    // iOS. The later entry replaces the earlier one entirely.
    EXPECT_EQ(ids.GetID(ADJUST_APP_TOKEN).GetValue(), "new");
    EXPECT_EQ(ids.GetID(ADJUST_APP_TOKEN).GetValue(Game::SDK::IDs::EPlatform::IOS), "apple");
    // An identifier that exists but lacks a value for the platform throws, whereas one that is
    // absent altogether reads as an empty string.
    EXPECT_THROW(ids.GetID(VersionCode).GetValue(Game::SDK::IDs::EPlatform::IOS), std::out_of_range);
    EXPECT_EQ(ids.GetID(MAX_SDK_KEY).GetValue(), "");
    EXPECT_EQ(Game::SDK::ConfigHandler::GetConfig().ids.GetID(PRODUCT_NAME).GetValue(), "Tormelk");
}

}  // namespace
