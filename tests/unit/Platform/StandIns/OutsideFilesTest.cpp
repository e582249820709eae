#include "Platform/Json.h"
#include "Platform/StandIns/Backstage.h"
#include "Platform/StandIns/RemoteDocument.h"
#include "Platform/StandIns/WebBoard.h"
#include "support/FixedDevice.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform::StandIns;
using testing::AllOf;
using testing::HasSubstr;

const std::string Deep = std::string(100'000, '[') + std::string(100'000, ']');

class OutsideFiles : public testing::Test {
protected:
    /// The stand-ins' message for a new version of the script, or "" when it is taken.
    std::string ScriptRefusal(const std::string& text) {
        data.Write("outside/script.json", text);
        try {
            backstage.CurrentScript();
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        return "";
    }

    static FixedDevice DeviceOn(const TempFolder& folder) {
        FixedDevice device;
        device.dataFolder = folder.Path();
        device.assetFolder = folder.Path();
        return device;
    }

    const TempFolder data;
    FixedDevice device = DeviceOn(data);
    Backstage backstage{device};
};

TEST_F(OutsideFiles, EachTextPastTheReadersLimitsTakesItsOwnFallback) {
    EXPECT_EQ(WebBoard::ParseBoard(R"({"dreamlo": {"leaderboard": {"entry": )" + Deep + "}}}"), std::nullopt);
    EXPECT_EQ(WebBoard::ParseBoard(R"({"dreamlo": {"leaderboard": {"entry": [{"name": "Ann"}]}}})")->at(0).playerId,
              "Ann");

    data.Write("outside/consent.json", R"({"answer": )" + Deep + "}");
    EXPECT_EQ(backstage.Read("consent.json"), Json::object());

    try {
        RemoteDocument::Parse(R"({"NormalLevelTime": "66", "Config": )" + Deep + "}", "remote-config.json");
        ADD_FAILURE() << "read";
    } catch (const Platform::JsonError& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("remote-config.json: is nested deeper than"));
    }
    EXPECT_EQ(RemoteDocument::Parse(R"({"Config": {"a": [1]}, "Time": "6", "Gone": null})", "ok"),
              (std::map<std::string, std::string>{{"Config", R"({"a":[1]})"}, {"Time", "6"}}));
}

TEST_F(OutsideFiles, AScriptNumberPastWhatTheStandInsCanUseIsRefusedAndTheOneBeforeStays) {
    ASSERT_EQ(ScriptRefusal(R"({"memory": 512, "lowMemory": 2, "store.purchase": {"delay": 4}})"), "");
    EXPECT_EQ(device.memoryMegabytes, 512);
    EXPECT_EQ(device.lowMemoryWarnings, 2);
    const std::pair<std::string, const char*> refused[] = {
        {R"({"a": )" + Deep + "}", "is nested deeper than"},
        {R"({"lowMemory": 1000000000})", R"("lowMemory" must be a number from 0 to 100)"},
        {R"({"memory": 1e300})", R"("memory" must be a number from 0 to)"},
        {R"({"memory": -1})", R"("memory" must be a number from 0 to)"},
        {R"({"analytics.status": 8})", R"("analytics.status" must be a number from 0 to 7)"},
        {R"({"store.purchase": {"delay": 1e300}})", R"(the delay of "store.purchase" must be a number from 0 to)"},
        {R"({"rewarded.load": ["ok", {"delay": -1}]})", R"(the delay of "rewarded.load" must be)"},
    };
    for (const auto& [text, why] : refused) {
        EXPECT_THAT(ScriptRefusal(text), AllOf(HasSubstr("script.json: "), HasSubstr(why))) << text.substr(0, 40);
        EXPECT_EQ(backstage.CurrentScript().Value("memory", 0), 512);
    }
    EXPECT_EQ(device.memoryMegabytes, 512);
    EXPECT_EQ(device.lowMemoryWarnings, 2);
}

}  // namespace
