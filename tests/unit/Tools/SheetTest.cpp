/*
 * Tests how identifiers are copied from a sheet served over HTTP into a local file. The first test
 * runs the real tool against loopback servers, then parses the file it leaves behind; the second
 * feeds rows straight to the reader and expects it to throw.
 */
#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Sheet/SheetReader.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    bool succeeded;
    std::string output;
};

Outcome RunTool(const TempFolder& folder, const std::string& url) {
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-sheet";
    // The tool runs inside the folder, so the bare names ids.json and log both land there.
    const std::string command = fmt::format("cd '{}' && '{}' Keys --url {} --file ids.json >log 2>&1",
                                            folder.Path().string(), tool.string(), url);
    const bool succeeded = std::system(command.c_str()) == 0;
    return {succeeded, Engine::ReadFile(folder.Path() / "log")};
}

TEST(SheetTool, CopiesIdentifiersWithoutPrintingAddressOrCells) {
    const TempFolder folder;
    const auto file = folder.Write("ids.json", R"({"ids": [{"key": "PRODUCT_NAME", "values": ["Tormelk"]}]})");
    // The wanted sheet comes second, with two leading rows before its data. The padded text must
    // arrive trimmed, the number 7 as "7", and the blank row must do no harm.
    const Loopback good(R"([{"Name": "Other", "GoogleSheetData": []}, {"Name": "Keys", "GoogleSheetData": [[], [],
        ["", "MAX_SDK_KEY", " secret-a ", "secret-b"], ["", "VersionCode", 7, 8], ["", "", "", ""], ["", "PRODUCT_NAME", "x", "y"]]}])");
    const Loopback broken(R"([{"Name": "secret-c)");
    // The broken answer comes last, so the checks after the loop also show that a failed run
    // leaves the copied values in place.
    for (const Loopback* server : {&good, &broken}) {
        const Outcome outcome = RunTool(folder, server->Url() + "secret-path");
        EXPECT_EQ(outcome.succeeded, server == &good) << outcome.output;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("secret")));
    }
    using enum Game::SDK::IDs::EIDType;
    const Game::SDK::IDs ids = Game::SDK::Config::Parse(Engine::ReadJson(file)).ids;
    EXPECT_THAT(ids.GetID(MAX_SDK_KEY).values, ElementsAre("secret-a", "secret-b"));
    EXPECT_EQ(ids.GetID(VersionCode).GetValue(), "7");
    EXPECT_EQ(ids.GetID(PRODUCT_NAME).GetValue(), "Tormelk");
    EXPECT_EQ(ids.GetID(PACKAGE_NAME).GetValue(), "");
}

TEST(SheetTool, RejectsShortRowsAndCellsWithoutAValue) {
    // Two empty rows come first, so the bad one is reported as row 3.
    for (const std::string row : {R"(["", "Key", "a"])", R"(["", "Key", null, "b"])"}) {
        EXPECT_THAT(
            [&] {
                Sheet::SheetReader::ApplySheetData("S", R"([{"Name": "S", "GoogleSheetData": [[], [], )" + row + "]}]");
            },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr("Row 3")));
    }
}

}  // namespace
