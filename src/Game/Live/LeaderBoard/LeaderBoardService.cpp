/*
 * Turns the platform's callback-based leaderboard requests into tasks with a time limit. Failures
 * come back as plain values, so callers check a result instead of catching. Names and ids are read
 * from the player's save at the time of each request.
 */
#include "Game/Live/LeaderBoard/LeaderBoardService.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Outside/Answer.h"
#include "Platform/Leaderboard.h"
#include "Platform/Outside.h"

namespace LeaderBoard {
namespace {

/// How long the game waits for each answer.
constexpr float TimeoutSeconds = 5;
constexpr int PositionOffTheBoard = 1000;

Platform::Leaderboard& Board() {
    return Platform::Outside().GetLeaderboard();
}

}  // namespace

Task<bool> Controller::PublishScore(int score, std::int64_t finishDate) const {
    const DataManagement::UserData& user = PlayerSave().userData;
    // Without an id there is no one to list the score under. The false makes RankPanel try again
    // the next time it opens.
    if (user.id.empty()) {
        co_return false;
    }
    const Platform::LeaderboardScore entry{user.id, score, finishDate, user.UserName()};
    const auto published =
        co_await AnswerWithin<bool>(TimeoutSeconds, [&](auto onDone) { Board().Publish(entry, onDone); });
    co_return published.value_or(false);
}

Task<std::optional<DownloadData>> Controller::GetLeaderBoard() const {
    const auto board = co_await AnswerWithin<std::optional<std::vector<Platform::LeaderboardEntry>>>(
        TimeoutSeconds, [](auto onDone) { Board().GetBoard(onDone); });
    // The outer optional is empty when no answer came in time, the inner one when the answer held
    // no board.
    if (!board || !*board) {
        co_return std::nullopt;
    }
    DownloadData data;
    for (const Platform::LeaderboardEntry& entry : **board) {
        // The size is read before the push, so the first entry gets 0 + 1 = 1.
        data.entry.push_back(
            {static_cast<int>(data.entry.size()) + 1, entry.playerId, entry.score, entry.playerName, entry.date});
    }
    co_return data;
}

Task<std::optional<int>> Controller::GetRank() const {
    const DataManagement::UserData& user = PlayerSave().userData;
    const auto rank = co_await AnswerWithin<Platform::LeaderboardRank>(
        TimeoutSeconds, [&](auto onDone) { Board().GetRank(user.id, user.UserName(), onDone); });
    // A late answer or an unlisted player gives 1000, which RankPanel shows as place 1001.
    co_return rank && rank->isListed ? rank->position : PositionOffTheBoard;
}

}  // namespace LeaderBoard
