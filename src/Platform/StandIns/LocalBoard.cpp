/*
 * Answers leaderboard requests from a JSON file in place of a web server. Send waits for the
 * backstage's outcome, then Serve splits the path into segments, loads the rows and adds a score,
 * gives one player's line or returns the whole board. Each add sorts the rows before it writes
 * them, and a player's rank is simply the row's position, so ranks rely on that order.
 */
#include "Platform/StandIns/LocalBoard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Platform::StandIns {
namespace {
constexpr auto File = "leaderboard.json";

/// The percent-decoded segments after each slash.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    for (std::size_t at = 0; at < path.size(); ++at) {
        unsigned char byte = path[at];
        // The path is expected to begin with a slash, as the first byte only opens a segment and
        // is not kept: "/add/Ann/50" gives "add", "Ann" and "50".
        if (byte == '/' || segments.empty()) {
            segments.emplace_back();
            continue;
        }
        // The slash test above sees the raw byte, so "%2F" puts a slash inside the segment instead
        // of starting a new one.
        if (byte == '%' && at + 2 < path.size()) {
            std::from_chars(path.data() + at + 1, path.data() + at + 3, byte, 16);
            at += 2;
        }
        segments.back() += static_cast<char>(byte);
    }
    return segments;
}

/// A list of rows under "entry", each of texts, as the board writes them.
bool IsBoard(const Json& board) {
    const auto isRow = [](const Json& row) { return row.is_object() && std::ranges::all_of(row, &Json::is_string); };
    return board.contains("entry") && board["entry"].is_array() && std::ranges::all_of(board["entry"], isRow);
}

long ScoreOf(const Json& entry) {
    // Scores are stored as text and must be compared as numbers: as texts, "90" would rank above
    // "100". Text without a leading number counts as 0.
    return std::strtol(entry.value("score", "").c_str(), nullptr, 10);
}

}  // namespace

void LocalBoard::Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) {
    backstage.Answer("leaderboard", [this, path = request.url, onDone](const std::string& outcome) {
        HttpResponse response{.error = outcome};
        // A path with too few segments makes at() throw in Serve, and the caller then gets the
        // message as the response's error.
        try {
            if (outcome == Backstage::Ok) {
                response = Serve(path);
            }
        } catch (const std::exception& failure) {
            response.error = failure.what();
        }
        onDone(response);
    });
}

HttpResponse LocalBoard::Serve(const std::string& path) {
    const std::vector<std::string> segments = Segments(path);
    auto entries = backstage.ReadOrSeed(File, IsBoard).value("entry", std::vector<Json>{});
    const auto isPlayer = [&](const Json& entry) { return entry.value("name", "") == segments.at(1); };
    if (segments.at(0) == "add") {
        // Dropping the old row first keeps one row per player, holding the latest score even when
        // it is lower.
        std::erase_if(entries, isPlayer);
        // The path has the date before the text: "/add/Ann/50/7/hi" stores score 50, date 7 and
        // text "hi".
        entries.push_back(
            {{"name", segments.at(1)}, {"score", segments.at(2)}, {"text", segments.at(4)}, {"date", segments.at(3)}});
        // The new row is last before this stable sort, so among equal scores the earlier one stays
        // ahead.
        std::ranges::stable_sort(entries, std::greater(), ScoreOf);
        backstage.Write(File, {{"entry", entries}});
        return {"OK"};
    }
    if (segments.at(0) == "pipe-get") {
        // The rank counts from 0: Ann with score 50 and date 7 on the third row gives
        // "Ann|50|0||7|2". An unknown player gives an empty body.
        const auto own = std::ranges::find_if(entries, isPlayer);
        return {own == entries.end() ? ""
                                     : fmt::format("{}|{}|0||{}|{}", segments[1], ScoreOf(*own), own->value("date", ""),
                                                   own - entries.begin())};
    }
    return {Json{{"dreamlo", {{"leaderboard", {{"entry", entries}}}}}}.dump()};
}

}  // namespace Platform::StandIns
