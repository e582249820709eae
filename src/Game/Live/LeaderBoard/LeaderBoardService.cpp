#include "Game/Live/LeaderBoard/LeaderBoardService.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Platform/Leaderboard.h"
#include "Platform/Outside.h"

namespace LeaderBoard {
namespace {

/// How long the game waits for each answer.
constexpr float TimeoutSeconds = 5;
constexpr int PositionOffTheBoard = 1000;

/// The service's answer or, once the time is up, the default value.
template <class Answer>
Task<Answer> Ask(std::function<void(std::function<void(Answer)>)> request) {
    const auto answer = std::make_shared<std::optional<Answer>>();
    request([answer](Answer value) { answer->emplace(std::move(value)); });
    // The frame clock counts too: under a stepped clock it is the one that the game lives by.
    const double deadline = Time::Now(Clock::Unscaled) + TimeoutSeconds;
    co_await WaitUntil([&] { return answer->has_value() || Time::HasReached(deadline, Clock::Unscaled); });
    co_return answer->value_or(Answer{});
}

Platform::Leaderboard& Board() {
    return Platform::Outside().GetLeaderboard();
}

}  // namespace

Task<bool> Controller::PublishScore(int score, std::int64_t finishDate) const {
    const DataManagement::UserData& user = PlayerSave().userData;
    if (user.id.empty()) {
        co_return false;
    }
    const Platform::LeaderboardScore entry{user.id, score, finishDate, user.UserName()};
    co_return co_await Ask<bool>([&](auto onDone) { Board().Publish(entry, onDone); });
}

Task<std::optional<DownloadData>> Controller::GetLeaderBoard() const {
    const auto board = co_await Ask<std::optional<std::vector<Platform::LeaderboardEntry>>>(
        [](auto onDone) { Board().GetBoard(onDone); });
    if (!board) {
        co_return std::nullopt;
    }
    DownloadData data;
    for (const Platform::LeaderboardEntry& entry : *board) {
        data.entry.push_back(
            {static_cast<int>(data.entry.size()) + 1, entry.playerId, entry.score, entry.playerName, entry.date});
    }
    co_return data;
}

Task<std::optional<int>> Controller::GetRank() const {
    const DataManagement::UserData& user = PlayerSave().userData;
    const auto rank = co_await Ask<Platform::LeaderboardRank>(
        [&](auto onDone) { Board().GetRank(user.id, user.UserName(), onDone); });
    co_return rank.isListed ? rank.position : PositionOffTheBoard;
}

}  // namespace LeaderBoard
