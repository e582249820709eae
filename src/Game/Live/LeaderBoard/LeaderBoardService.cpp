#include "Game/Live/LeaderBoard/LeaderBoardService.h"

#include "Engine/Assets/Web.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Utilities/Settings.h"
#include "Game/Frameworks/Utilities/Text.h"
#include "Platform/Host.h"
#include "Platform/Outside.h"

#include <nlohmann/json.hpp>

namespace LeaderBoard {
namespace {
using Method = Platform::HttpRequest::Method;

constexpr float TimeoutSeconds = 5;

/// Dots are encoded too, so that "." and ".." stay names.
std::string AsSegment(std::string_view value) {
    std::string encoded;
    for (const unsigned char byte : value) {
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_';
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// None for a failure, an empty reply or an error text.
Task<std::optional<std::string>> SendRequest(std::string base, std::string path, Method method) {
    try {
        Platform::Http* server =
            base.empty() ? &Platform::Outside().GetLocalBoard() : Platform::Host::Current().http.get();
        const std::string reply = co_await Engine::HttpSend({base + path, TimeoutSeconds, method}, server);
        if (!reply.empty() && !Trim(reply).starts_with("ERROR")) {
            co_return reply;
        }
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    co_return std::nullopt;
}

std::string TextAt(const Json& entry, const char* member) {
    const auto found = entry.find(member);
    return found == entry.end() ? ""
           : found->is_string() ? found->get<std::string>()
           : found->is_number() ? found->dump()
                                : "";
}

}  // namespace

std::optional<DownloadData> DownloadData::Parse(std::string_view reply) {
    const Json document = Json::parse(reply, nullptr, false);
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
    DownloadData board;
    for (const Json& row : *level) {
        if (!row.is_object()) {
            return std::nullopt;
        }
        board.entry.push_back({static_cast<int>(board.entry.size()) + 1, TextAt(row, "name"), TextAt(row, "score"),
                               TextAt(row, "text"), TextAt(row, "date")});
    }
    return board;
}

Task<bool> Controller::PublishScore(int score, std::int64_t finishDate) const {
    const DataManagement::UserData& user = PlayerSave().userData;
    if (user.id.empty()) {
        co_return false;
    }
    const std::string path =
        fmt::format("/add/{0}/{1}/{2}/{3}", AsSegment(user.id), score, finishDate, AsSegment(user.UserName()));
    co_return (co_await SendRequest(postUrl, path, Method::Post)).has_value();
}

Task<std::optional<DownloadData>> Controller::GetLeaderBoard() const {
    co_return DownloadData::Parse((co_await SendRequest(getUrl, "/json/", Method::Get)).value_or(""));
}

Task<std::optional<std::string>> Controller::GetRank() const {
    return SendRequest(getUrl, "/pipe-get/" + AsSegment(PlayerSave().userData.id), Method::Get);
}

}  // namespace LeaderBoard

Task<> Service::LeaderBoardService::OnCreated() {
    leaderBoard.emplace(Settings::Get(PUBLIC_KEY_POST), Settings::Get(PUBLIC_KEY_GET));
    return {};
}
