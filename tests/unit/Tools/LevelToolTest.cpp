/*
 * Runs the level tool as a separate process on boards written to a temporary folder, and judges it
 * by exit status, log and pictures. The two check tests give several bad boards to one run and
 * look in the log for a message on each. The sheet test draws one board alone and then beside
 * another, and compares the pixels.
 */
#include "Engine/Assets/Files.h"
#include "Platform/Media.h"
#include "support/TempFolder.h"

#include <set>

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LevelTool, CheckRefusesANumberThatNoBoardCanUseAndABoardWithoutBlocks) {
    const TempFolder folder;
    // 1e39 is valid JSON but lies beyond the largest float, about 3.4e38, so the scale has to be
    // refused while it is read.
    const auto huge = folder.Write("Huge.json", R"({"bolts": {"a": [-1, 0], "b": [1, 0]},
        "blocks": [{"layer": 0, "shape": "Dot", "at": "a", "scale": 1e39}], "solution": ""})");
    const auto empty = folder.Write("Empty.json", R"({"holes": {"a": [0, 0]}, "blocks": [], "solution": ""})");
    // The link /proc/self/exe leads to this test's own binary, and the tool is expected in the
    // same folder, whatever the working directory is.
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-levels";
    // Both boards go into one run, so the failure of the first must not keep the second from being
    // checked. Errors are sent to the same log as normal output.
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
    // A format string, so doubled braces come out as single ones. The first gap lies inside block
    // "y" and takes extra fields of that block; the second follows the block list and takes extra
    // fields of the board.
    constexpr auto Board = R"({{"bolts": {{"a": [-1, 0], "b": [1, 0]}}, "holes": {{"s": [0, 2]}}, "solution": "",
        "blocks": [{{"layer": 0, "from": "a", "to": "b", "name": "x"}}, {{"layer": 1, "from": "a", "to": "b", "name": "y"{}}}]{}}})";
    // The gaps take the name of the second tied block and an optional second hook. Each rope case
    // below breaks just one of the two: "z" comes with two hooks, and the single hook comes with
    // the known block "y".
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

TEST(LevelTool, SheetDrawsEachBoardWholeInATileOfItsOwn) {
    const TempFolder folder;
    const auto cross = folder.Write("Cross.json", R"({"holes": {"s1": [-0.4, 3.1], "s2": [0.4, 3.1]},
        "bolts": {"a": [-1.5, -1], "b": [1.5, 1], "c": [-1.5, 1], "d": [1.5, -1]},
        "blocks": [{"layer": 0, "from": "a", "to": "b"}, {"layer": 1, "from": "c", "to": "d"}], "solution": ""})");
    const auto dot = folder.Write("Dot.json", R"({"holes": {"s1": [0, 3.1]}, "bolts": {"a": [0, 0]},
        "blocks": [{"layer": 0, "shape": "Dot", "at": "a", "scale": 2}], "solution": ""})");
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "tormelk-levels";
    // A failed run is only noted here, since gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    const auto draw = [&](const std::string& name, const std::vector<std::filesystem::path>& boards) {
        std::string command = fmt::format("'{}' sheet --to '{}'", tool.string(), (folder.Path() / name).string());
        for (const std::filesystem::path& board : boards) {
            command += fmt::format(" '{}'", board.string());
        }
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Platform::LoadPng(folder.Path() / name);
    };
    const Platform::Bitmap one = draw("one.png", {cross});
    const Platform::Bitmap two = draw("two.png", {cross, dot});
    constexpr int Width = 216, Height = 256;
    // The sizes are asserted, not just expected: the pixel loops below rely on them and would read
    // outside a smaller picture. Two boards share one row, so the second picture is 432 by 256.
    ASSERT_EQ(std::pair(one.width, one.height), std::pair(Width, Height));
    ASSERT_EQ(std::pair(two.width, two.height), std::pair(2 * Width, Height));
    // Each tile is a whole picture: opaque, with the board's many colours, and its own in each row.
    const auto tile = [&](int left) {
        std::vector<std::uint32_t> pixels;
        int seeThrough = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = left; x < left + Width; ++x) {
                // A pixel is four bytes with alpha last, so it is compared as one 32-bit number.
                pixels.push_back(*reinterpret_cast<const std::uint32_t*>(two.Pixel(x, y)));
                seeThrough += two.Pixel(x, y)[3] != 255;
            }
        }
        EXPECT_EQ(seeThrough, 0) << "in the tile from " << left;
        return pixels;
    };
    const std::vector<std::uint32_t> first = tile(0), second = tile(Width);
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 500u);
    EXPECT_NE(first, second);
    // The top and bottom rows must differ, which a picture that repeats a single row would fail.
    EXPECT_NE(std::vector(first.begin(), first.begin() + Width), std::vector(first.end() - Width, first.end()));
    // The same board draws the same, alone or beside another.
    EXPECT_EQ(first, std::vector(reinterpret_cast<const std::uint32_t*>(one.bytes.data()),
                                 reinterpret_cast<const std::uint32_t*>(one.bytes.data()) + Width * Height));
}

}  // namespace
