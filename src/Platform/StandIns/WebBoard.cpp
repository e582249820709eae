/*
 * Turns leaderboard calls into web requests, and the text replies back into scores. Publish,
 * GetBoard and GetRank each build a path and hand it to Send, which finds the base address, picks
 * the server and reduces the outcome to a text or none. The callbacks given to Send then read that
 * text: as a plain yes or no, as JSON through ParseBoard, or as fields split at bars. A setting
 * that cannot be read is reported through onDone as well, not thrown.
 */
#include "Platform/StandIns/WebBoard.h"

#include "Platform/Json.h"
#include "Platform/Settings.h"
#include "Platform/Text.h"

#include <fmt/format.h>

namespace Platform::StandIns {
namespace {
using Method = HttpRequest::Method;

constexpr float TimeoutSeconds = 5;
/// The own entry's fields are id, score, finish date, name, date and position.
constexpr std::size_t OwnEntryFields = 6;

/// Dots are encoded too, so that "." and ".." stay names.
std::string AsSegment(std::string_view value) {
    // Works byte by byte, so a letter outside ASCII becomes several escapes: "a.b/é" in UTF-8
    // gives "a%2Eb%2F%C3%A9". An encoded slash cannot start a new path segment.
    std::string encoded;
    // The byte must be unsigned, because std::isalnum is undefined for negative values other than
    // EOF.
    for (const unsigned char byte : value) {
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_';
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// Numbers are written out as JSON text, so 1200 and "1200" give the same result. A missing member,
// a null, a boolean or a nested value gives an empty text.
std::string TextAt(const Json& entry, const char* member) {
    const auto found = entry.find(member);
    return found == entry.end() ? ""
           : found->is_string() ? found->get<std::string>()
           : found->is_number() ? found->dump()
                                : "";
}

}  // namespace

std::optional<std::vector<LeaderboardEntry>> WebBoard::ParseBoard(std::string_view reply) {
    Json document;
    try {
        document = ReadJson<Json>(reply, "The leaderboard's reply");
    } catch (const JsonError&) {
        return std::nullopt;
    }
    // Walks down one member at a time. The pointer looks into document, which must stay unchanged
    // until the rows are read.
    const Json* level = &document;
    for (const char* member : {"dreamlo", "leaderboard", "entry"}) {
        if (!level->contains(member)) {
            return std::nullopt;
        }
        level = &level->at(member);
    }
    if (!level->is_array()) {
        return std::nullopt;
    }
    // An empty list gives an empty board, which is not the same as none. A row may lack members,
    // but a row that is no object rejects the whole board, so callers never get part of one.
    std::vector<LeaderboardEntry> board;
    for (const Json& row : *level) {
        if (!row.is_object()) {
            return std::nullopt;
        }
        board.push_back({TextAt(row, "name"), TextAt(row, "score"), TextAt(row, "text"), TextAt(row, "date")});
    }
    return board;
}

void WebBoard::Publish(const LeaderboardScore& score, std::function<void(bool published)> onDone) {
    // The id and the name are encoded because either may hold a slash, which would shift the
    // segments after it.
    const std::string path = fmt::format("/add/{0}/{1}/{2}/{3}", AsSegment(score.playerId), score.score,
                                         score.finishDate, AsSegment(score.playerName));
    Send(WriteAddressKey, path, Method::Post,
         [onDone](std::optional<std::string> reply) { onDone(reply.has_value()); });
}

void WebBoard::GetBoard(std::function<void(std::optional<std::vector<LeaderboardEntry>>)> onDone) {
    // A failed request becomes an empty text, which holds no board, so ParseBoard turns it into
    // none like any other unusable reply.
    Send(ReadAddressKey, "/json/", Method::Get,
         [onDone](std::optional<std::string> reply) { onDone(ParseBoard(reply.value_or(""))); });
}

void WebBoard::GetRank(const std::string& playerId, const std::string& playerName,
                       std::function<void(LeaderboardRank)> onDone) {
    Send(ReadAddressKey, "/pipe-get/" + AsSegment(playerId), Method::Get,
         [onDone, playerName](std::optional<std::string> reply) {
             if (!reply) {
                 onDone({});
                 return;
             }
             // A bar in the player's name adds fields before the position.
             const std::vector<std::string> fields = Split(*reply, '|');
             const bool hasBarsInName = reply->find(playerName) != reply->npos;
             // Position is the last of six fields, so its index is 5. For the name "A|B" the reply
             // splits into seven fields and the index becomes 6. Bars are counted only if the name
             // stands in the reply unchanged.
             const std::size_t index = OwnEntryFields - 1 + (hasBarsInName ? std::ranges::count(playerName, '|') : 0);
             // A reply too short for the index, or with no number there, still means listed, but
             // without a position. ParseInt trims a line break that ends the reply.
             onDone({.isListed = true, .position = index < fields.size() ? ParseInt(fields[index]) : std::nullopt});
         });
}

void WebBoard::Send(const char* baseKey, const std::string& path, HttpRequest::Method method,
                    std::function<void(std::optional<std::string>)> onDone) {
    std::string base;
    try {
        base = ReadSetting(backstage.device, baseKey);
    } catch (const std::exception&) {
        backstage.Later([onDone] { onDone(std::nullopt); });
        return;
    }
    // This comes before the server is chosen, so being offline also fails requests that the local
    // board would answer.
    if (!backstage.device.online) {
        backstage.Later([onDone] { onDone(std::nullopt); });
        return;
    }
    Http& server = base.empty() ? static_cast<Http&>(local) : web;
    // The callback holds its own copy of onDone and nothing of this object.
    server.Send({base + path, TimeoutSeconds, method}, [onDone](const HttpResponse& response) {
        const bool isAnswer =
            response.error.empty() && !response.body.empty() && !Trim(response.body).starts_with("ERROR");
        onDone(isAnswer ? std::optional(response.body) : std::nullopt);
    });
}

}  // namespace Platform::StandIns
