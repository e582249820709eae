/*
 * Tests the stroke finder and the fault finder for line figures. The first test searches a drawing
 * that carries no solution, then hands the trail to the game's own parser as the stored solution,
 * so finder and game must agree on the rules. The second loads a figure into a running bench and
 * asks for the faults of what is on screen.
 */
#include "Levels/Figures.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace {

using Game::OneLine::Figure;
using testing::HasSubstr;

Figure Drawing(const char* paths) {
    return Figure::ParseDrawing(
        Json{{"nodes", {{"A", {-2, 0}}, {"B", {0, 2}}, {"C", {2, 0}}, {"D", {0, -2}}}}, {"paths", paths}});
}

TEST(FigureTool, FindsAStrokeUnderTheGamesRulesOrNone) {
    const struct {
        const char* paths;
        bool drawable;
    } cases[] = {
        {"A-B B-C C-D D-A", true}, {"A-B B-C C-D D-A A-C B-D", false},  // four nodes where an odd number of paths meet
        {"B>A A-C C-B", true},                                          // the arrow decides where the stroke starts
        {"A>B C>B", false},        {"A-B*2 B-C*2", true},
        {"A-B*3 B-C", true},       {"A-B*2 C-D", false},
    };
    for (const auto& [paths, drawable] : cases) {
        SCOPED_TRACE(paths);
        const Figure figure = Drawing(paths);
        const std::optional<std::vector<int>> trail = Levels::Figures::FindTrail(figure);
        ASSERT_EQ(trail.has_value(), drawable);
        if (trail) {
            Figure solved = figure;
            solved.solution = *trail;
            std::vector<std::string> names;
            for (const int node : *trail) {
                names.push_back(figure.nodes[node].name);
            }
            // The trail holds node indices but the file format names its nodes, so the drawing is
            // written out again with the trail as a row of names.
            Json json{
                {"nodes", Json::object()}, {"paths", paths}, {"solution", fmt::format("{}", fmt::join(names, " "))}};
            for (const auto& node : figure.nodes) {
                json["nodes"][node.name] = {node.position.x, node.position.y};
            }
            EXPECT_NO_THROW(Figure::Parse(json)) << "the game takes the stroke";
        }
    }
    // In a triangle each node has two paths, so no choice can go wrong.
    EXPECT_EQ(Levels::Figures::CarelessWinRate(Drawing("A-B B-C C-A"), 50), 1);
    // The diagonal gives A and C three paths each, so a stroke that starts at B or D cannot be
    // completed.
    EXPECT_LT(Levels::Figures::CarelessWinRate(Drawing("A-B B-C C-D D-A A-C"), 200), 1);
}

TEST(FigureTool, FindsNodesOffTheScreenAndUnderTheHud) {
    const TempFolder folder;
    const auto file = folder.Write("Edge.json", R"({"nodes": {"A": [-2.8, 0], "B": [0, 1], "C": [0, -3.2]},
        "paths": "A-B B-C C-A", "solution": "A B C A"})");
    Levels::Figures::FigureBench bench(file, {1080, 1920});
    bench.game.Wait(2.5f);
    // ElementsAre wants exactly these two faults in this order, so node B must raise none.
    EXPECT_THAT(Levels::Figures::FindFaults(),
                testing::ElementsAre(HasSubstr("node A leaves the screen"), HasSubstr("node C is under the HUD")));
}

}  // namespace
