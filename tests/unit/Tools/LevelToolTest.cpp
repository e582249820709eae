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

TEST(LevelTool, CheckSaysWhatStopsTheGameBuildingABoardAndNamesTheField) {
    const TempFolder folder;
    constexpr auto Board = R"({{"bolts": {{"a": [-1, 0], "b": [1, 0]}}, "holes": {{"s": [0, 2]}}, "solution": "",
        "blocks": [{{"layer": 0, "from": "a", "to": "b", "name": "x"}}, {{"layer": 1, "from": "a", "to": "b", "name": "y"{}}}]{}}})";
    constexpr auto Rope =
        R"(, "objects": [{{"type": "BlockRope", "at": [0, 0], "ConnectedObjects": {{"strings": ["x", "{}"]}},
        "Hooks": {{"vectors": [{{"x": -0.5, "y": 0}}{}]}}}}])";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"NoMove", fmt::format(Board, R"(, "objects": [{"type": "MoveBomb", "at": [0, 0]}])", ""),
         "MoveBomb: it needs the property 'Move'"},
        {"NoDurable", fmt::format(Board, "", R"(, "objects": [{"type": "IceBlock", "at": "a"}])"),
         "IceBlock: it needs the property 'Durable'"},
        {"UnknownBlock", fmt::format(Board, "", fmt::format(Rope, "z", R"(, {"x": 0.5, "y": 0})")),
         R"(BlockRope: a rope is tied to the unknown block "z")"},
        {"OneHook", fmt::format(Board, "", fmt::format(Rope, "y", "")), R"(BlockRope: a rope's "Hooks" needs two)"},
    };
    std::string files;
    for (const auto& [name, json, message] : cases) {
        files += fmt::format(" '{}'", folder.Write(fmt::format("{}.json", name), json).string());
    }
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-levels";
    const std::string command =
        fmt::format("'{}' check{} >'{}' 2>&1", tool.string(), files, (folder.Path() / "log").string());
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string log = Engine::ReadFile(folder.Path() / "log");
    for (const auto& [name, json, message] : cases) {
        EXPECT_THAT(log, HasSubstr(fmt::format("{}.json: FAILED: ", name)));
        EXPECT_THAT(log, HasSubstr(message)) << name;
    }
    EXPECT_THAT(log, Not(HasSubstr("waited")));
}

}  // namespace
