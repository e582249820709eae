#pragma once

#include "Platform/Http.h"
#include "Platform/Leaderboard.h"
#include "Platform/StandIns/Backstage.h"
#include "Platform/StandIns/LocalBoard.h"

namespace Platform::StandIns {

/// The leaderboard over its small web protocol, at the base addresses "LeaderBoardWriteAddress" and
/// "LeaderBoardReadAddress" of the settings, which hold the board's access codes. Where one is empty, the local board
/// answers its requests.
class WebBoard final : public Leaderboard {
public:
    static constexpr auto WriteAddressKey = "LeaderBoardWriteAddress";
    static constexpr auto ReadAddressKey = "LeaderBoardReadAddress";

    WebBoard(Backstage& shared, Http& web) : backstage(shared), web(web) {}

    void Publish(const LeaderboardScore& score, std::function<void(bool published)> onDone) override;
    void GetBoard(std::function<void(std::optional<std::vector<LeaderboardEntry>>)> onDone) override;
    void GetRank(const std::string& playerId, const std::string& playerName,
                 std::function<void(LeaderboardRank)> onDone) override;

    /// The board in the service's reply; none for an error text or any other reply that is not a whole board.
    static std::optional<std::vector<LeaderboardEntry>> ParseBoard(std::string_view reply);

private:
    /// Answers with none for a failure, an empty reply or an error text.
    void Send(const char* baseKey, const std::string& path, HttpRequest::Method method,
              std::function<void(std::optional<std::string>)> onDone);

    Backstage& backstage;
    Http& web;
    LocalBoard local{backstage};
};

}  // namespace Platform::StandIns
