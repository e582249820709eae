#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"

namespace LeaderBoard {

struct LeaderBoardEntry {
    int rank = 0;      ///< From 1, in the order of the reply.
    std::string name;  ///< The player's id.
    std::string score;
    std::string text;  ///< The player's name.
    std::string date;
};

/// The board, best first.
struct DownloadData {
    std::vector<LeaderBoardEntry> entry;
};

/// The three requests that the game makes of the leaderboard, each answered within a few seconds. None of them fails.
class Controller {
public:
    Task<bool> PublishScore(int score, std::int64_t finishDate) const;
    /// None when the board could not be had whole.
    Task<std::optional<DownloadData>> GetLeaderBoard() const;
    /// The player's place, from 0: 1000 when the board has no entry for the player or could not be reached, none when
    /// its answer could not be read.
    Task<std::optional<int>> GetRank() const;
};

}  // namespace LeaderBoard

namespace Service {

class LeaderBoardService final : public ServiceSO {
public:
    auto PublishScore(int score, std::int64_t finishDate) const { return leaderBoard.PublishScore(score, finishDate); }
    auto GetLeaderBoard() const { return leaderBoard.GetLeaderBoard(); }
    auto GetRank() const { return leaderBoard.GetRank(); }

private:
    LeaderBoard::Controller leaderBoard;
};

}  // namespace Service
