/*
 * Finds, proves and rates strokes that draw a figure. A depth-first search over nodes and
 * remaining travels works on the figure's data alone, while a bench puts the figure in place of a
 * level of the real game to test its layout and its stored stroke. The search and the careless
 * player both ask `PathBetween` for the path of a step, so they agree on which of several parallel
 * paths is used up first. `Run` handles the files one by one; solving writes the stroke to the
 * file before playing it, because the bench reads the figure from there.
 */
#include "Levels/Figures.h"

#include "Driver/Board.h"
#include "Driver/Isolated.h"
#include "Driver/OneLine.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Visual.h"
#include "Engine/UI/Input.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/GameModes/OneLine/OneLineLevelSpawner.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Levels/Players.h"
#include "Levels/Workbench.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

namespace Levels::Figures {
namespace {
using Game::EGameMode;
using Game::OneLine::Figure;

/// The first level after the tutorial lends its place to the figure.
constexpr float RoundBannerSeconds = 2.5f;
constexpr int PersonSecondsPerSegment = 3;
// Used only in the text that `Rate` gives; the careless win rate itself knows no clock.
constexpr int CarelessSecondsPerSegment = 1;
constexpr int LookingSeconds = 45;
// Screens of 9:16 and 9:21. `Check` lays the figure out on both, while `Solve` plays on the first.
constexpr std::array<Platform::PixelSize, 2> Screens{{{1080, 1920}, {1080, 2520}}};

/// The path that the game takes from one node to the other: the first in the figure's order that is still open that
/// way. None when there is none.
std::optional<std::size_t> PathBetween(const Figure& figure, const std::vector<int>& left, int from, int to) {
    // `left` runs parallel to `figure.paths`. Of two paths between the same nodes, the second is
    // given only once the first has no travels left.
    for (std::size_t index = 0; index < figure.paths.size(); ++index) {
        if (left[index] > 0 && figure.paths[index].Leads(from, to)) {
            return index;
        }
    }
    return std::nullopt;
}

// One search from one start. `left`, `segmentsLeft` and `trail` change together: `segmentsLeft` is
// the sum of `left`, and `trail` holds the nodes passed so far, the current one included.
struct TrailSearch {
    const Figure& figure;
    std::vector<int> left;  ///< Travels each path has left.
    int segmentsLeft = 0;
    std::vector<int> trail;
    // Whether a stroke can be finished depends only on where it stands and what is left, not on
    // how it got there. A pair that failed once therefore need not be searched again by another
    // route.
    std::set<std::pair<int, std::vector<int>>> deadEnds;

    // On true the whole stroke stays in `trail`. On false each member but `deadEnds` is as it was
    // before the call, which lets the caller try its next node.
    bool From(int node) {
        trail.push_back(node);
        if (segmentsLeft == 0) {
            return true;
        }
        if (!deadEnds.contains({node, left})) {
            for (int next = 0; next < static_cast<int>(figure.nodes.size()); ++next) {
                if (const auto path = PathBetween(figure, left, node, next)) {
                    --left[*path];
                    --segmentsLeft;
                    if (From(next)) {
                        return true;
                    }
                    ++left[*path];
                    ++segmentsLeft;
                }
            }
            // Each failed step has put its travel back by now, so this is the same key that was
            // looked up on entry.
            deadEnds.insert({node, left});
        }
        trail.pop_back();
        return false;
    }
};

// In the order of `figure.paths`, which lets one index serve for both.
std::vector<int> TravelsOf(const Figure& figure) {
    std::vector<int> travels;
    std::ranges::transform(figure.paths, std::back_inserter(travels), &Figure::PathData::maxTravelCount);
    return travels;
}

/// With its solution, when it has one.
Figure ReadFigure(const std::filesystem::path& file) {
    const Json json = Engine::ReadJson(file);
    // A missing member counts like an empty one, so a figure not solved yet can still be opened.
    return json.value("solution", "").empty() ? Figure::ParseDrawing(json) : Figure::Parse(json);
}

std::string Names(const Figure& figure, const std::vector<int>& nodes) {
    std::vector<std::string> names;
    for (const int node : nodes) {
        names.push_back(figure.nodes[node].name);
    }
    return fmt::format("{}", fmt::join(names, " "));
}

}  // namespace

std::vector<std::string> FindFaults() {
    const Vec2 screen = Engine::ScreenSize();
    std::vector<std::string> faults;
    const auto& map =
        dynamic_cast<Game::OneLine::OneLineLevelMap&>(*Drive::RunningLevel().LevelSpawner().CurrentLevelMap());
    std::vector<Engine::Rect> hud;
    for (const Engine::Placed& placed : Engine::CollectVisuals()) {
        // Visuals that are all but transparent cover nothing, and only what hangs below the game
        // panel counts as HUD.
        if (placed.alpha > 0.05f && placed.visual->Root().GetInParents<GamePanel>()) {
            hud.push_back(placed.toWorld.Bounds(placed.rect));
        }
    }
    const Engine::Rect view{{}, screen};
    for (const auto& node : map.nodes) {
        const Vec2 centre = node->GetPosition();
        // The square around the node's circle, as wide as its diameter.
        const Engine::Rect reach = Engine::Rect::Around(centre, Vec2::All(2 * Figure::NodeRadius));
        const Vec2 corner = Drive::Driver::ToPixels(reach.min);
        const Vec2 opposite = Drive::Driver::ToPixels(reach.max);
        const auto where = [&](std::string_view what) {
            faults.push_back(fmt::format("node {} {} at {}x{}", node->Root().name, what, screen.x, screen.y));
        };
        // Two opposite corners settle it for the whole square, whichever way the pixel rows run. A
        // node that leaves the screen is not tested against the HUD as well, so it is named once
        // per screen.
        if (!view.Contains(corner) || !view.Contains(opposite)) {
            where("leaves the screen");
        } else if (std::ranges::any_of(hud, [&](const Engine::Rect& part) {
                       // Strict comparisons: parts that merely share an edge do not meet.
                       return part.min.x < reach.max.x && reach.min.x < part.max.x && part.min.y < reach.max.y &&
                              reach.min.y < part.max.y;
                   })) {
            where("is under the HUD");
        }
    }
    return faults;
}

namespace {

std::string Check(const std::string& file) {
    const Figure figure = Figure::Parse(Engine::ReadJson(file));
    std::vector<std::string> faults;
    if (!FindTrail(figure)) {
        faults.emplace_back("no stroke draws every path");
    }
    for (const Platform::PixelSize screen : Screens) {
        // Each screen size gets a game of its own. The findings come back as text, and an empty
        // one means that there were none.
        const std::string found = Drive::Isolated([&] {
            FigureBench bench(file, screen);
            bench.game.Wait(RoundBannerSeconds);
            return fmt::format("{}", fmt::join(FindFaults(), "; "));
        });
        if (!found.empty()) {
            faults.push_back(found);
        }
    }
    if (!faults.empty()) {
        Fail("{}", fmt::join(faults, "; "));
    }
    return "sound";
}

std::string Solve(const std::string& file) {
    // Read as a drawing alone, since a solution already in the file is about to be replaced.
    const Figure figure = Figure::ParseDrawing(Engine::ReadJson(file));
    const std::optional<std::vector<int>> trail = FindTrail(figure);
    if (!trail) {
        Fail("no stroke draws every path");
    }
    // Only this member is replaced in the text, which keeps the layout of the rest of the file.
    // Its old value may be empty or filled.
    const std::regex member(R"("solution":\s*"[^"]*")");
    const std::string text = Engine::ReadFile(file);
    if (!std::regex_search(text, member)) {
        Fail(R"(the file needs a "solution": "" to fill in)");
    }
    // Flushing within the condition brings a failed write to light here. The stream is a temporary
    // that closes at the end of the condition, so the benches below read the finished file.
    if (!(std::ofstream(file) << std::regex_replace(text, member,
                                                    fmt::format(R"("solution": "{}")", Names(figure, *trail)))
                              << std::flush)) {
        Fail("cannot be written");
    }
    for (const float pause : PausesSeconds) {
        Drive::Isolated([&] {
            FigureBench bench(file, Screens[0]);
            Drive::OneLine::Solve(bench.game, pause);
            // The result lies in reaching this point, so the text returned after it is empty and
            // nobody reads it.
            bench.game.Until(Workbench::IsWon, "the win");
            return std::string();
        });
    }
    Check(file);
    // A stroke through n nodes has n - 1 segments.
    return fmt::format("{} segments", trail->size() - 1);
}

std::string Rate(const std::string& file, int rounds) {
    const Figure figure = Figure::Parse(Engine::ReadJson(file));
    // Counts on a stored stroke: 13 nodes make 12 segments, for which a careless stroke takes 12 s
    // and the time limit is 90 s.
    const int segments = static_cast<int>(figure.solution.size()) - 1;
    const int careless = CarelessSecondsPerSegment * segments;
    return fmt::format("time limit {} s, careless wins {:.0f} % (a careless stroke takes {} s)", TimeLimitFor(segments),
                       100 * CarelessWinRate(figure, rounds), careless);
}

}  // namespace

bool IsFigure(const std::filesystem::path& file) {
    return Engine::ReadJson(file).contains("nodes");
}

FigureBench::FigureBench(const std::filesystem::path& file, Platform::PixelSize screen)
    : game(Workbench::BlankGame(screen), Workbench::StartWithoutSaves), figure(ReadFigure(file)) {
    // A new player would be taken to the main mode's first level.
    Workbench::StartHostLevel(game, EGameMode::OneLine,
                              {{EGameMode::Normal, Workbench::HostLevel}, {EGameMode::OneLine, Workbench::HostLevel}},
                              [this](const std::string& room) {
                                  // The spawner's address for the host level's room now leads to
                                  // the figure, so the game loads it as if it were that level.
                                  Assets::Register<Engine::Prefab>(
                                      fmt::format(Game::TemplateLevelSpawner::AddressFormat, room),
                                      [room, built = Game::OneLine::OneLineLevelSpawner::TemplateOf(figure)] {
                                          // The template is built once, at registration, and held
                                          // by the loader; each load wraps it in a new prefab.
                                          return std::make_shared<Engine::Prefab>(room, built);
                                      });
                              });
}

// Each start gets a new search with all travels open. A figure without paths gives a stroke of one
// node, and one without nodes gives none.
std::optional<std::vector<int>> FindTrail(const Figure& figure) {
    const std::vector<int> travels = TravelsOf(figure);
    for (int start = 0; start < static_cast<int>(figure.nodes.size()); ++start) {
        TrailSearch search{
            .figure = figure, .left = travels, .segmentsLeft = std::reduce(travels.begin(), travels.end())};
        if (search.From(start)) {
            return search.trail;
        }
    }
    return std::nullopt;
}

int TimeLimitFor(int segments) {
    // For 12 segments, 3 * 12 + 45 = 81 s, which is rounded up to 90 s.
    return RoundedTimeLimit(PersonSecondsPerSegment * segments + LookingSeconds);
}

float CarelessWinRate(const Figure& figure, int strokes) {
    // A fixed seed, so the same figure and number of strokes give the same rate at each run.
    // `strokes` must be above zero, as the share is divided by it.
    Engine::RandomStream random(1);
    int won = 0;
    const int nodes = static_cast<int>(figure.nodes.size());
    std::vector<int> starts;
    for (const Figure::PathData& path : figure.paths) {
        starts.push_back(path.first);
        starts.push_back(path.last);
    }
    // Sorting puts equal nodes side by side for `unique`. Without this, a node where many paths
    // meet would be drawn as a start more often than others.
    std::ranges::sort(starts);
    starts.erase(std::ranges::unique(starts).begin(), starts.end());
    for (int stroke = 0; stroke < strokes; ++stroke) {
        std::vector<int> left = TravelsOf(figure);
        int at = starts[random.Range(0, static_cast<int>(starts.size()))];
        while (true) {
            // One entry for each node within reach, not for each path: two open paths to the same
            // node count as one choice.
            std::vector<std::pair<int, std::size_t>> open;
            for (int next = 0; next < nodes; ++next) {
                if (const auto path = PathBetween(figure, left, at, next)) {
                    open.emplace_back(next, *path);
                }
            }
            if (open.empty()) {
                break;
            }
            // The list is not empty here, as the range needs. Each step uses up one travel, so the
            // loop comes to an end.
            const auto [next, path] = open[random.Range(0, static_cast<int>(open.size()))];
            --left[path];
            at = next;
        }
        // Adds one only when the stroke got stuck with nothing left to draw.
        won += std::ranges::all_of(left, [](int travels) { return travels == 0; });
    }
    return static_cast<float>(won) / static_cast<float>(strokes);
}

bool Run(std::string_view command, const std::vector<std::string>& files, int rounds) {
    bool allWell = true;
    // A file that fails is reported and the next one still gets its turn. A command other than
    // "check" and "solve" is taken as "rate".
    for (const std::string& file : files) {
        try {
            fmt::print("{}: {}\n", file,
                       command == "check"   ? Check(file)
                       : command == "solve" ? Solve(file)
                                            : Rate(file, rounds));
        } catch (const std::exception& failure) {
            fmt::print("{}: FAILED: {}\n", file, failure.what());
            allWell = false;
        }
    }
    return allWell;
}

std::string Picture(const std::string& file, Platform::PixelSize screen, int top, int height) {
    return Drive::Isolated([&] {
        FigureBench bench(file, screen);
        bench.game.Wait(RoundBannerSeconds);
        const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
        // Rows from `top` up to but not including `top + height`, so that sum must not exceed the
        // height of the frame. Built from a range, the string keeps zero bytes.
        return std::string(frame.Pixel(0, top), frame.Pixel(0, top + height));
    });
}

}  // namespace Levels::Figures
