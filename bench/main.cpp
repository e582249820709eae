// Measures the game against its budgets. Each figure stands beside its floor, measured in the same run.

#include "Driver/Isolated.h"
#include "Engine/Assets/Files.h"
#include "Floors.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Idle.h"
#include "Levels/Workbench.h"
#include "Platform/Sdl/Sdl.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace {
using Drive::Driver;
using Game::Controller;

constexpr Platform::PixelSize Window{540, 960};
constexpr int SecondsOfFalling = 2;
constexpr int DrawnFrames = 200;

// The process id keeps two benches that run at once out of each other's folder.
const std::filesystem::path Scratch =
    std::filesystem::temp_directory_path() / fmt::format("tormelk-bench-{}", getpid());

std::string Row(std::string_view what, const std::string& measured, const std::string& floor, std::string_view budget,
                bool isMet) {
    return fmt::format("| {} | {} | {} | {} | {} |\n", what, measured, floor, budget, isMet ? "met" : "MISSED");
}

constexpr double BytesPerMegabyte = 1 << 20;

double ResidentMegabytes() {
    double pages = 0;
    // The first field, the total size, is read and then overwritten by the second, the resident
    // size. Both count pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

/// What the program has allocated and not yet freed. Unlike the resident size it does not move with how the heap
/// happens to be cut up, or with the pages that the heap keeps for later.
double LiveHeapMegabytes() {
    // Large blocks that the allocator maps directly are counted apart from those in its arenas, so
    // the sum needs both fields.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte;
}

// The board with the most entries under "blocks" among the level files.
std::filesystem::path DensestBoard() {
    // The levels are found from the executable's own folder, so the bench can be started from any
    // working directory.
    const std::filesystem::directory_iterator files(
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets/levels/main"));
    std::pair<std::size_t, std::filesystem::path> densest;
    for (const std::filesystem::path& file : files) {
        // Pairs compare by block count first and by path second, so a tie does not depend on the
        // order in which the folder is listed.
        densest = std::max(densest, {Engine::ReadJson(file).at("blocks").size(), file});
    }
    return densest.second;
}

/// Another copy of the bench's board, `copy` boards to the right, whose blocks lie in depth layers of their own.
const Game::Level::BoardMap& AddCopy(Levels::Workbench& bench, int copy) {
    constexpr float BoardsApart = 8;
    // One more than the highest depth in use, so that shifted copies cannot overlap. If the board
    // uses depths 0 to 4, this is 5: copy 1 takes 5 to 9 and copy 2 takes 10 to 14.
    const int layers = std::ranges::max(bench.board->blocks, {}, &Game::Level::BlockData::order).order + 1;
    auto board = std::make_shared<Game::Level::LevelMapSO>(*bench.board);
    for (Game::Level::BlockData& block : board->blocks) {
        block.order += copy * layers;
    }
    // Building takes frames of the game, so `Until` runs them, and the result is taken only once
    // the task is done. The set-up below follows the same pattern, and physics is switched on
    // last.
    const Task<Ref<Game::Level::NormalLevelMap>> building = board->Instantiate({BoardsApart * copy, 0});
    bench.game.Until([&] { return building.IsDone(); }, "a copy of the board");
    const Ref<Game::Level::NormalLevelMap> map = building.await_resume();
    const Task<> settingUp = map->SetUp();
    bench.game.Until([&] { return settingUp.IsDone(); }, "the copy's set-up");
    settingUp.await_resume();
    map->ActivePhysics();
    return *map;
}

/// Pulls every other bolt of each of that many copies of a board, and times the frames in which the blocks swing and
/// fall, each beside a frame of its floor.
std::pair<Timings, Timings> TimeFalling(const std::filesystem::path& file, int copies = 1) {
    // The maps below are plain pointers into this bench's game, so it has to live until the timing
    // is over.
    Levels::Workbench bench(file);
    std::vector<const Game::Level::BoardMap*> maps{&Drive::CurrentBoard()};
    for (int copy = 1; copy < copies; ++copy) {
        maps.push_back(&AddCopy(bench, copy));
    }
    // Every board settles before any bolt is pulled; otherwise the first boards would already be
    // falling while the later ones come to rest.
    for (const Game::Level::BoardMap* map : maps) {
        Drive::Settle(bench.game, *map);
    }
    for (const Game::Level::BoardMap* map : maps) {
        // Pulls bolts 0, 2, 4 and so on. The blocks on the remaining bolts keep a hinge to swing
        // on.
        for (std::size_t index = 0; index < map->bolts.size(); index += 2) {
            map->bolts[index]->Detach();
        }
    }
    // The bare simulation is built as an argument, before the first timed frame, so it starts from
    // the same state with the bolts already out. Each side runs 2 * 60 = 120 frames.
    return Timings::InTurn(SecondsOfFalling * 60, [&] { bench.game.Frames(); }, BareBox2D(maps));
}

std::string Updating() {
    const auto [game, bare] = TimeFalling(DensestBoard());
    // The mean is held to the floor and the slow frames to a fixed limit: with a bare mean of 0.4
    // ms the game may take 0.8 ms on average, and its p99 must still stay under 2 ms.
    return Row("update and physics, densest board falling",
               fmt::format("{:.3f} ms, p99 {:.2f} ms", game.Mean(), game.P99()), fmt::format("{:.3f} ms", bare.Mean()),
               "2 x floor; p99 2 ms", game.Mean() <= 2 * bare.Mean() && game.P99() < 2);
}

std::string Scaling() {
    const auto cost = [](int copies) {
        // Each size is measured in an isolated run of its own, whose result comes back as text and
        // is parsed again.
        return std::stod(
            Drive::Isolated([&] { return std::to_string(TimeFalling(DensestBoard(), copies).first.Mean()); }));
    };
    const double one = cost(1), four = cost(4);
    // Cost in proportion to the pieces would give 4 x, so 5 x leaves a quarter on top: from 0.5 ms
    // for one board, up to 2.5 ms for four.
    return Row("four times the pieces", fmt::format("{:.3f} ms", four), fmt::format("{:.3f} ms", one), "5 x",
               four <= 5 * one);
}

// Times whatever the game shows at the moment, so the caller must have brought up the scene and
// must keep it alive. The row is met only if the mean, the p99 and the number of draw calls all
// hold.
std::string DrawingRow(std::string_view what) {
    const auto [game, bare, drawCalls] = TimeDrawing(DrawnFrames);
    return Row(what, fmt::format("{:.1f} ms, p99 {:.1f} ms, {} calls", game.Mean(), game.P99(), drawCalls),
               fmt::format("{:.1f} ms", bare.Mean()), "1.5 x floor; p99 16.7 ms; 40 calls",
               game.Mean() <= 1.5 * bare.Mean() && game.P99() < 16.7 && drawCalls <= 40);
}

std::string DrawingABoard() {
    Levels::Workbench bench(DensestBoard(), Window);
    Drive::Settle(bench.game, Drive::CurrentBoard());
    return DrawingRow("drawing the densest board");
}

// Options for a first start: the data folder is emptied each time, so nothing that an earlier
// driver saved there carries over.
Drive::Options FreshPhone() {
    std::filesystem::remove_all(Scratch / "data");
    std::filesystem::create_directories(Scratch / "data/outside");
    std::ofstream(Scratch / "data/outside/script.json") << Json{{"consent.update", "notRequired"}};
    return {.dataFolder = Scratch / "data", .size = Window};
}

// Runs frames until the home screen can be used. Only `frame` moves the game on, so it must run at
// least one game frame per call, and callers can time or capture in it.
void GoHome(Driver& game, const std::function<void()>& frame) {
    while (!Service::PlayerDataService::IsReady()) {
        frame();
    }
    // The save may be touched only once the service is ready. `Lasting` comes through here after
    // each level too, which puts the saved level back to 1 every time.
    PlayerSave().playData.GetData(Game::EGameMode::Normal).level = 1;
    // The panel can be open while the loading screen still exists, so both conditions are needed.
    while (!game.IsOpen("HomePanel") || LoadingScreen::Instance) {
        frame();
    }
}

void StartLevel(int level) {
    // Does not wait for the level: the caller has to run frames until it has started.
    Controller::StartLevel(Game::EGameMode::Normal, {.Level = level, .CurrentLevel = level}).Forget();
}

std::string Starting() {
    // Optional, so that the driver is built inside the timed stretch and still lives after it.
    std::optional<Driver> game;
    double bare = 0;
    const double first = Milliseconds([&] {
        game.emplace(FreshPhone());
        bare = Milliseconds([] { Platform::Screen().BeginFrame().ReadFrame(); });
        game->Until([] { return static_cast<bool>(LoadingScreen::Instance); }, "the loading screen");
        Engine::Runtime::Current().Capture();
    });
    // A frame that takes less than its sixtieth of a second costs the player nothing.
    double lost = first;
    GoHome(*game, [&] {
        // Only the part above 16.7 ms counts: a frame of 25 ms adds 8.3 ms, and one of 10 ms adds
        // nothing. The sum begins with the whole time to the loading screen.
        lost += std::max(0.0, Milliseconds([&] {
                                  game->Frames();
                                  Engine::Runtime::Current().Capture();
                              }) - 1000.0 / 60);
    });
    return Row("start to the loading screen", fmt::format("{:.0f} ms", first), fmt::format("{:.0f} ms", bare), "500 ms",
               first <= 500) +
           Row("start to a usable home screen", fmt::format("waits + {:.0f} ms", lost),
               fmt::format("{:.1f} s of waits", Time::Now()), "waits + 500 ms", lost <= 500);
}

std::string Opening() {
    Driver game(FreshPhone());
    const auto frame = [&] {
        game.Frames();
        Engine::Runtime::Current().Capture();
    };
    GoHome(game, frame);
    const auto worstOf = [&](float seconds) {
        // The runs are sorted, so the last is the slowest. One second is 60 frames, each captured
        // as well as updated.
        return Timings::Of(static_cast<int>(seconds * 60), frame).milliseconds.back();
    };
    game.Press(game.FindButton("Shop").value().pixels.Centre());
    game.Release();
    const double shop = worstOf(1);
    // Has to be measured here, while the shop is still open, although its row is only put together
    // at the end.
    const std::string drawing = DrawingRow("drawing the shop over the home screen");
    StartLevel(Game::Rounds::TotalLevels(Game::EGameMode::Normal) - 1);
    const double board = worstOf(4);
    return drawing + Row("worst frame when the shop opens", fmt::format("{:.0f} ms", shop), "", "33 ms", shop <= 33) +
           Row("worst frame when a late level is built", fmt::format("{:.0f} ms", board), "", "33 ms", board <= 33);
}

std::string Lasting() {
    constexpr int Levels = 200;
    constexpr double FlatMegabytes = 5;
    // The floor is the resident size of an isolated run that has only opened a window off screen
    // and drawn one empty frame.
    const double bare = std::stod(Drive::Isolated([] {
        const std::unique_ptr<Platform::Display> window = Platform::OpenOffscreen(Window);
        window->BeginFrame().ReadFrame();
        return std::to_string(ResidentMegabytes());
    }));
    Driver game(FreshPhone());
    GoHome(game, [&] { game.Frames(); });
    std::pair<double, double> halfway;  ///< The live heap and the resident size, in megabytes.
    // Real milliseconds spent running the game, without the captures between the stretches.
    double undrawn = 0;
    for (int count = 0; count < Levels; ++count) {
        undrawn += Milliseconds([&] {
            // Goes round from level 1 to the one before the last: with 51 levels, counts 0 to 49
            // play levels 1 to 50, and count 50 plays level 1 again.
            StartLevel(1 + count % (Game::Rounds::TotalLevels(Game::EGameMode::Normal) - 1));
            game.UntilEvent("OnGameStart");
            Drive::Solve(game);
        });
        // One capture for each level lets drawing take part in the memory figures, but outside
        // both timed stretches, so that it does not slow the driver's figure.
        Engine::Runtime::Current().Capture();
        undrawn += Milliseconds([&] {
            Controller::LoadMenuScene().Forget();
            GoHome(game, [&] { game.Frames(); });
            game.Wait(2);
        });
        // Taken back at home, as the final figures are, so the two compare the same state of the
        // game.
        if (count == Levels / 2) {
            halfway = {LiveHeapMegabytes(), ResidentMegabytes()};
        }
    }
    const std::pair<double, double> end{LiveHeapMegabytes(), ResidentMegabytes()};
    // Game seconds as milliseconds over real milliseconds: 600 s of play in 10,000 ms is 60 x.
    const double speed = Time::Now(Clock::Unscaled) * 1000 / undrawn;
    constexpr int MinimisedFrameRate = 10;
    game.Send({Platform::InputEvent::Kind::Pause});
    // Milliseconds a frame times ten frames gives milliseconds a second, and 10 ms a second is one
    // percent of a core: a mean of 0.5 ms is 0.5 %.
    const double idleShare = Timings::Of(100, [&] { game.Frames(); }).Mean() * MinimisedFrameRate / 10;
    game.Send({Platform::InputEvent::Kind::Resume});
    return Row("memory after 100 and 200 levels",
               fmt::format("heap {:.1f} MB, {:.1f} MB; resident {:.0f} MB, {:.0f} MB", halfway.first, end.first,
                           halfway.second, end.second),
               fmt::format("{:.0f} MB", bare), "floor + 100 MB; heap flat",
               end.second <= bare + 100 && end.first <= halfway.first + FlatMegabytes) +
           Row("driver, not drawing", fmt::format("{:.0f} x real time", speed), "", "50 x", speed >= 50) +
           Row("minimised: ten undrawn frames a second", fmt::format("{:.2f} % of a core", idleShare), "", "2 %",
               idleShare < 2);
}

std::string Idle() {
    return Idling(
        FreshPhone(), [](Driver& game) { GoHome(game, [&] { game.Frames(); }); },
        [] { StartLevel(Game::Rounds::TotalLevels(Game::EGameMode::Normal) / 2); });
}

}  // namespace

// With no arguments every group of rows is measured; otherwise only the groups named.
int main(int argc, char** argv) {
    using Group = std::pair<std::string_view, std::string (*)()>;
    // Groups run in this order, however the arguments are ordered. The message for an unknown name
    // lists them by hand, so a new group belongs there too.
    constexpr std::array Groups{
        Group{"updating", Updating}, Group{"scaling", Scaling},   Group{"drawing", DrawingABoard},
        Group{"opening", Opening},   Group{"starting", Starting}, Group{"lasting", Lasting},
        Group{"idle", Idle}};
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // All names are checked first, so a misspelt one ends the run before anything is measured.
    for (const std::string_view name : wanted) {
        if (std::ranges::find(Groups, name, &Group::first) == Groups.end()) {
            fmt::print(stderr,
                       "tormelk-bench: no group \"{}\"; the groups are updating, scaling, drawing, opening, "
                       "starting, lasting and idle\n",
                       name);
            return EXIT_FAILURE;
        }
    }
    std::filesystem::create_directories(Scratch);
    // Removes the folder on the way out of `main`, after a failure caught below as well.
    const ScopeGuard tidy([] { std::filesystem::remove_all(Scratch); });
    fmt::print("| what | measured | floor | budget | |\n|---|---|---|---|---|\n");
    try {
        for (const auto& [name, measure] : Groups) {
            if (wanted.empty() || std::ranges::find(wanted, name) != wanted.end()) {
                // Printed group by group, so the rows that are done remain if a later group
                // throws.
                fmt::print("{}", Drive::Isolated(measure));
            }
        }
    } catch (const std::exception& failure) {
        // Only an exception leads here. A missed budget shows in its row and leaves the exit
        // status at success.
        fmt::print(stderr, "tormelk-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
