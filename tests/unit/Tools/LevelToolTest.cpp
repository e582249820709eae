#include "Engine/Assets/Files.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LevelTool, CheckRefusesANumberThatNoBoardCanUseAndABoardWithoutBlocks) {
    const TempFolder folder;
    const auto huge = folder.Write("Huge.json", R"({"bolts": {"a": [-1, 0], "b": [1, 0]},
        "blocks": [{"layer": 0, "shape": "Dot", "at": "a", "scale": 1e39}], "solution": ""})");
    const auto empty = folder.Write("Empty.json", R"({"holes": {"a": [0, 0]}, "blocks": [], "solution": ""})");
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-levels";
    const std::string command = fmt::format("'{}' check '{}' '{}' >'{}' 2>&1", tool.string(), huge.string(),
                                            empty.string(), (folder.Path() / "log").string());
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string log = Engine::ReadFile(folder.Path() / "log");
    EXPECT_THAT(log, HasSubstr("Huge.json: FAILED: block 1: scale: 1e+39"));
    EXPECT_THAT(log, HasSubstr("Empty.json: FAILED: there is no block"));
    EXPECT_THAT(log, Not(HasSubstr("bad_alloc")));
}

}  // namespace
