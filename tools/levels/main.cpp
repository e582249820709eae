/*
 * Runs one subcommand over a list of board files. Checking, solving and rating go through
 * `ForEach`, which builds a `TrayBench` or a `Workbench` for each file inside `Drive::Isolated`
 * and prints the text that comes back. When the first file is a figure, the whole list goes to
 * `Figures::Run` instead. Rating needs the solution that solving has stored in the file. The
 * contact sheet gets its pixels out of the isolated games as strings, and the pass rates come from
 * a table and need no board file.
 */
#include "Driver/Board.h"
#include "Driver/Isolated.h"
#include "Game/Database/Table.h"
#include "Levels/Checks.h"
#include "Levels/ColourBoards.h"
#include "Levels/Figures.h"
#include "Levels/Players.h"
#include "Levels/Trays.h"
#include "Levels/Workbench.h"
#include "Platform/Sdl/Sdl.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <fstream>
#include <regex>

namespace {
using namespace Levels;
using Files = std::vector<std::string>;
using Trays::TrayBench;

/// Prints what `work`, or `trayWork` for a Tray Sort board, says about each board, each in a game of its own. False
/// when any fails.
bool ForEach(const Files& files, const std::function<std::string(Workbench&, const std::string& file)>& work,
             const std::function<std::string(TrayBench&, const std::string& file)>& trayWork) {
    bool allWell = true;
    for (const std::string& file : files) {
        try {
            // The bench is built inside the isolated call, so it is gone before the next board's
            // turn, and only the text comes out.
            fmt::print("{}: {}\n", file, Drive::Isolated([&] {
                           if (Trays::IsTrayBoard(file)) {
                               TrayBench bench(file);
                               return trayWork(bench, file);
                           }
                           Workbench bench(file);
                           return work(bench, file);
                       }));
        } catch (const std::exception& failure) {
            // A failure is printed beside its board and the loop goes on. The flag carries it to
            // the exit status.
            fmt::print("{}: FAILED: {}\n", file, failure.what());
            allWell = false;
        }
    }
    return allWell;
}

// Turns faults into a failure that names them all at once. That is how `Solve` and `SolveTrays`
// stop at a faulty board before they search: they call the check and ignore the text it returns.
std::string Sound(const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        Fail("{}", fmt::join(faults, "; "));
    }
    return "sound";
}

std::string Check(Workbench&, const std::string& file) {
    return Sound(IsColourBoard(file) ? FindColourFaults() : FindFaults(Drive::CurrentBoard()));
}

// The bench has no name here but must be alive, since `Trays::FindFaults` takes its map from the
// running level.
std::string CheckTrays(TrayBench&, const std::string&) {
    return Sound(Trays::FindFaults());
}

/// Writes it into the file.
void StoreSolution(const std::string& file, const std::optional<std::string>& solution) {
    const std::regex member(R"("solution":\s*"[^"]*")");
    // The text is read in full before the output stream opens the file, because opening it empties
    // it.
    const std::string text = Engine::ReadFile(file);
    if (!solution) {
        Fail("no solution turned up");
    }
    // Without this, the replacement would find nothing to change and the file would be written
    // back as it was, with the solution lost.
    if (!std::regex_search(text, member)) {
        Fail(R"(the file needs a "solution": "" to fill in)");
    }
    // The flush pushes the text out before the stream is tested. Otherwise a write error could
    // turn up only when the stream closes, unnoticed.
    if (!(std::ofstream(file) << std::regex_replace(text, member, fmt::format(R"("solution": "{}")", *solution))
                              << std::flush)) {
        Fail("cannot be written");
    }
}

std::string Solve(Workbench& bench, const std::string& file, int tries) {
    Check(bench, file);
    // A colour board leaves here, so `StoreSolution` is not called for it.
    if (IsColourBoard(file)) {
        return SolveColourBoard(bench, tries);
    }
    const std::optional<std::string> solution = FindSolution(bench, tries);
    StoreSolution(file, solution);
    // `StoreSolution` has already failed if there is no solution, so it can be dereferenced. Each
    // move counts by its one `>`.
    return fmt::format("{} moves", std::ranges::count(*solution, '>'));
}

std::string SolveTrays(TrayBench& bench, const std::string& file, int tries) {
    CheckTrays(bench, file);
    const std::optional<std::string> solution = Trays::FindSolution(bench, tries);
    StoreSolution(file, solution);
    // Taps are joined by single spaces, so there is one more tap than there are spaces: "4 0 7"
    // has two spaces and three taps. `Trays::FindSolution` never gives an empty text, which would
    // count as one tap.
    return fmt::format("{} taps", std::ranges::count(*solution, ' ') + 1);
}

std::string Rate(Workbench& bench, int rounds) {
    // A null `board` means a colour board. This has to come before the solution is read through
    // it.
    if (!bench.board) {
        Fail("its colours are dealt anew for each attempt, so solve gives its time limit");
    }
    if (bench.board->solution.empty()) {
        Fail("solve it first");
    }
    const int limit = TimeLimitFor(static_cast<int>(bench.board->solution.size()));
    // The win rate is a share, so 0.25 prints as 25 %.
    return fmt::format("time limit {} s, careless wins {:.0f} %", limit, 100 * CarelessWinRate(bench, rounds, limit));
}

std::string RateTrays(TrayBench& bench, int rounds) {
    if (Trays::SolutionLength(bench) == 0) {
        Fail("solve it first");
    }
    // The limit follows from the number of stored taps. `Trays::CarelessWinRate` divides it by the
    // seconds per move, so it holds the careless player to a number of taps and not to the clock.
    const int limit = TimeLimitFor(Trays::SolutionLength(bench));
    return fmt::format("time limit {} s, careless wins {:.0f} %", limit,
                       100 * Trays::CarelessWinRate(bench, rounds, limit));
}

/// Each pixel is the mean of the part of `from` that it covers.
Platform::Bitmap Shrunk(const Platform::Bitmap& from, Platform::PixelSize size) {
    Platform::Bitmap to(size.width, size.height);
    // Source pixels for each target pixel, with the fraction kept. A band 427 high shrunk to 256
    // gives about 1.668, so the top row takes all of source row 0 and 0.668 of row 1. The two axes
    // scale apart, so the proportions may change.
    const double across = static_cast<double>(from.width) / size.width;
    const double down = static_cast<double>(from.height) / size.height;
    // The source pixels that [first, last) covers, each with the share of it that is covered.
    const auto covered = [](double first, double last, const auto& each) {
        // `last` is a fraction, so a pixel covered only at its near edge is still visited. For
        // [1.5, 3.2) the pixels 1, 2 and 3 get the shares 0.5, 1 and 0.2.
        for (int pixel = static_cast<int>(first); pixel < last; ++pixel) {
            each(pixel, std::min(last, pixel + 1.0) - std::max(first, static_cast<double>(pixel)));
        }
    };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            std::array<double, Platform::Bitmap::BytesPerPixel> sums{};
            double area = 0;
            covered(y * down, (y + 1) * down, [&](int row, double high) {
                covered(x * across, (x + 1) * across, [&](int column, double wide) {
                    const std::uint8_t* pixel = from.Pixel(column, row);
                    for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                        // The shares of the row and of the column multiply to the area of this
                        // pixel that is covered.
                        sums[channel] += high * wide * pixel[channel];
                    }
                    area += high * wide;
                });
            });
            for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                // Dividing by the summed weights gives a true mean, which stays within 0 to 255
                // and so fits the byte.
                to.Pixel(x, y)[channel] = static_cast<std::uint8_t>(std::lround(sums[channel] / area));
            }
        }
    }
    return to;
}

/// Draws each board on the smallest screen, and lays the band that holds the board, shrunk, in a grid.
void DrawSheet(const Files& files, const std::string& picture) {
    constexpr Platform::PixelSize Screen = Platform::SmallestScreen;
    constexpr float RoundBannerSeconds = 2.5f;
    // Between the HUD and the boosters.
    constexpr int Top = 83, Height = 427;
    constexpr Platform::PixelSize Tile{216, 256};
    constexpr int Columns = 8;
    const int count = static_cast<int>(files.size());
    // The rows are rounded up and a single row is only as wide as it needs to be: 9 boards take 8
    // columns and (9 + 7) / 8 = 2 rows, while 3 boards take 3 columns and one row.
    Platform::Bitmap sheet(Tile.width * std::min(count, Columns), Tile.height * ((count + Columns - 1) / Columns));
    for (int index = 0; index < count; ++index) {
        // Both ways must give the raw bytes of a band of `Screen.width` by `Height` pixels, as
        // they become the bytes of `band` unchanged.
        const std::string pixels = Figures::IsFigure(files[index])
                                       ? Figures::Picture(files[index], Screen, Top, Height)
                                       : Drive::Isolated([&] {
                                             const auto capture = [] {
                                                 const Platform::Bitmap frame = Engine::Runtime::Current().Capture();
                                                 // Runs from the start of row `Top` up to the start
                                                 // of row `Top + Height`, so it holds whole rows.
                                                 // Built from two pointers, the string keeps zero
                                                 // bytes as well.
                                                 return std::string(frame.Pixel(0, Top), frame.Pixel(0, Top + Height));
                                             };
                                             if (Trays::IsTrayBoard(files[index])) {
                                                 TrayBench bench(files[index], Screen);
                                                 bench.game.Wait(RoundBannerSeconds);
                                                 return capture();
                                             }
                                             Workbench bench(files[index], Screen);
                                             bench.game.Wait(RoundBannerSeconds);
                                             // A `TrayBench` has already settled in its
                                             // constructor and a colour board is drawn without
                                             // settling, which leaves the main mode's boards.
                                             if (!IsColourBoard(files[index])) {
                                                 Drive::Settle(bench.game, Drive::CurrentBoard());
                                             }
                                             return capture();
                                         });
        Platform::Bitmap band(Screen.width, Height);
        band.bytes.assign(pixels.begin(), pixels.end());
        const Platform::Bitmap tile = Shrunk(band, Tile);
        constexpr int RowBytes = Tile.width * Platform::Bitmap::BytesPerPixel;
        for (int row = 0; row < Tile.height; ++row) {
            // Copies one row of the tile to its place in the grid. Board 10 goes to column 2 of
            // row 1, so its corner lies at x = 432, y = 256.
            std::copy_n(tile.Pixel(0, row), RowBytes,
                        sheet.Pixel(index % Columns * Tile.width, index / Columns * Tile.height + row));
        }
    }
    Platform::SavePng(sheet, picture);
}

/// The mean `PassRate` of each ten main levels in the table, as the table in docs/levels.md shows it.
std::string PassRatesByTen() {
    constexpr int LevelsPerColumn = 10;
    return Drive::Isolated([] {
        Drive::Driver game(Workbench::BlankGame({1080, 1920}), Workbench::StartWithoutSaves);
        // This also deletes the scratch folder.
        Workbench::GoHome(game);
        const std::vector<Database::Row>& rows = Database::Table::Open(Database::ETable::NormalLevel).Rows();
        std::string levels = "| levels |";
        std::string rule = "|---|";
        std::string rates = "| careless wins, % |";
        for (std::size_t first = 0; first < rows.size(); first += LevelsPerColumn) {
            // The last column may hold fewer levels, and its mean is taken over those alone: with
            // 23 rows it is headed 21-23 and divides by 3.
            const std::size_t end = std::min(rows.size(), first + LevelsPerColumn);
            float sum = 0;
            for (std::size_t row = first; row < end; ++row) {
                sum += rows[row].Float("PassRate");
            }
            levels += fmt::format(" {}-{} |", first + 1, end);
            rule += "---|";
            rates += fmt::format(" {:.0f} |", sum / static_cast<float>(end - first));
        }
        return fmt::format("{}\n{}\n{}\n", levels, rule, rates);
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Checks, solves, rates and draws the boards of every mode. See docs/levels.md.",
                         "tormelk-levels");
    commandLine.require_subcommand(1);
    Files files;
    int tries = 40;
    int rounds = 20;
    std::string picture;
    // These subcommands all fill the same `files`, which works because exactly one subcommand is
    // accepted.
    const auto command = [&](const char* name, const char* description) {
        CLI::App* added = commandLine.add_subcommand(name, description);
        added->add_option("files", files, "Board files")->required()->check(CLI::ExistingFile);
        return added;
    };
    const CLI::App* check = command("check", "Say what is wrong with each board");
    CLI::App* solve = command("solve", "Check each board, find a solution and store it in the file");
    CLI::App* rate = command("rate", "Give each board's time limit, and how often a careless player wins");
    solve->add_option("--tries", tries)->capture_default_str();
    rate->add_option("--rounds", rounds)->check(CLI::PositiveNumber)->capture_default_str();
    CLI::App* sheet = command("sheet", "Draw a contact sheet");
    sheet->add_option("--to", picture, "A PNG file")->required();
    const CLI::App* passRates =
        commandLine.add_subcommand("passrates", "Print the mean PassRate of each ten main levels, as docs/levels.md");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // This comes first because the subcommand takes no files, and `files.front()` below needs
        // at least one.
        if (*passRates) {
            fmt::print("{}", PassRatesByTen());
            return EXIT_SUCCESS;
        }
        // The first file decides for the whole list, so figures and boards do not mix here.
        // `DrawSheet` asks about each file instead, so a sheet may hold both.
        if (!*sheet && Figures::IsFigure(files.front())) {
            // The result is true when all is well, and `!` turns that into exit status 0, as in
            // the returns below.
            return !Figures::Run(*check ? "check" : *solve ? "solve" : "rate", files, rounds);
        }
        if (*check) {
            return !ForEach(files, Check, CheckTrays);
        }
        if (*solve) {
            return !ForEach(
                files, [&](Workbench& bench, const std::string& file) { return Solve(bench, file, tries); },
                [&](TrayBench& bench, const std::string& file) { return SolveTrays(bench, file, tries); });
        }
        if (*rate) {
            return !ForEach(
                files, [&](Workbench& bench, const std::string&) { return Rate(bench, rounds); },
                [&](TrayBench& bench, const std::string&) { return RateTrays(bench, rounds); });
        }
        // Only the contact sheet is left by now. One board that fails ends the whole sheet, since
        // `DrawSheet` does not catch what `ForEach` would.
        DrawSheet(files, picture);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tormelk-levels: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
