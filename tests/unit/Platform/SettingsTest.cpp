/*
 * Checks how the settings.json of the data folder is laid over the one among the assets: a name
 * found in both takes the value from the data folder, and the others keep theirs. Faulty files
 * must be refused with a message that names the file but leaves out its content.
 */
#include "Platform/Settings.h"
#include "support/FixedDevice.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(SettingsFile, TheDataFoldersFileOverridesTheGamesNameByNameAndAFaultyOneNeverShowsItsText) {
    const TempFolder assets;
    const TempFolder data;
    FixedDevice device;
    device.assetFolder = assets.Path();
    device.dataFolder = data.Path();
    assets.Write("settings.json", R"({"address": "built-in", "key": "k1"})");
    EXPECT_EQ(Platform::ReadSetting(device, "address"), "built-in");

    data.Write("settings.json", R"({"address": "own"})");
    EXPECT_EQ(Platform::ReadSettings(device), (Platform::Settings{{"address", "own"}, {"key", "k1"}}));
    EXPECT_THROW(Platform::ReadSetting(device, "missing"), std::runtime_error);

    const std::string deep =
        R"({"key": "s3cret", "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The four faults are an object cut short, a value that is a number instead of a text, a list
    // at the top level, and nesting 100,000 deep. The same marker text stands in each of them, so
    // one check covers all four messages.
    for (const std::string& faulty :
         {std::string(R"({"key": "s3cret", )"), std::string(R"({"key": "s3cret", "count": 3})"),
          std::string(R"(["s3cret"])"), deep}) {
        data.Write("settings.json", faulty);
        try {
            Platform::ReadSettings(device);
            ADD_FAILURE() << faulty.substr(0, 40) << " was read";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::AllOf(testing::HasSubstr("settings.json"),
                                                       testing::Not(testing::HasSubstr("s3cret"))));
        }
    }
}

}  // namespace
