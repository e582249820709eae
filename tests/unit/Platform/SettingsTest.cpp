#include "Platform/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

class FixedDevice final : public Platform::Device {
public:
    std::int64_t UtcTicks() const override { return 0; }
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::uint64_t RandomSeed() const override { return 1; }
};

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

    for (const char* faulty : {R"({"key": "s3cret", )", R"({"key": "s3cret", "count": 3})", R"(["s3cret"])"}) {
        data.Write("settings.json", faulty);
        try {
            Platform::ReadSettings(device);
            ADD_FAILURE() << faulty << " was read";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::AllOf(testing::HasSubstr("settings.json"),
                                                       testing::Not(testing::HasSubstr("s3cret"))));
        }
    }
}

}  // namespace
