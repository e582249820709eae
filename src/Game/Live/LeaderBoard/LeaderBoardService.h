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

/// The board, as its web service sends it.
struct DownloadData {
    std::vector<LeaderBoardEntry> entry;

    /// None for an error text or any other reply that is not a whole board.
    static std::optional<DownloadData> Parse(std::string_view reply);
};

/// The three requests of the leaderboard's web service. None of them fails, and none logs an address, which holds an
/// access code. With an empty base address the local board answers.
class Controller {
public:
    Controller(std::string writeBase, std::string readBase)
        : postUrl(std::move(writeBase)), getUrl(std::move(readBase)) {}

    Task<bool> PublishScore(int score, std::int64_t finishDate) const;
    Task<std::optional<DownloadData>> GetLeaderBoard() const;
    /// The player's own line of fields between bars.
    Task<std::optional<std::string>> GetRank() const;

private:
    std::string postUrl;
    std::string getUrl;
};

}  // namespace LeaderBoard

namespace Service {

class LeaderBoardService final : public ServiceSO {
public:
    /// The names of the two base addresses in the settings.
    static constexpr auto PUBLIC_KEY_POST = "LeaderBoardWriteAddress";
    static constexpr auto PUBLIC_KEY_GET = "LeaderBoardReadAddress";

    auto PublishScore(int score, std::int64_t finishDate) const { return leaderBoard->PublishScore(score, finishDate); }
    auto GetLeaderBoard() const { return leaderBoard->GetLeaderBoard(); }
    auto GetRank() const { return leaderBoard->GetRank(); }

    Task<> OnCreated() override;

private:
    std::optional<LeaderBoard::Controller> leaderBoard;
};

}  // namespace Service
