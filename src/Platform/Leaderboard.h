#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// What the game publishes for the player.
struct LeaderboardScore {
    std::string playerId;
    int score = 0;
    std::int64_t finishDate = 0;  ///< Ticks of local time.
    std::string playerName;
};

struct LeaderboardEntry {
    std::string playerId;
    std::string score;
    std::string playerName;
    std::string date;
};

/// The player's own place, as the service tells it.
struct LeaderboardRank {
    bool isListed = false;        ///< False when the service has no entry for the player, or could not be reached.
    std::optional<int> position;  ///< From 0; none when the service's answer cannot be read.
};

/// The online board of the best scores. Every request is answered, a failed one as such; none logs an address or a
/// key, which may be secret.
class Leaderboard {
public:
    virtual ~Leaderboard() = default;

    /// Takes the place of the player's earlier entry. True once the service has it.
    virtual void Publish(const LeaderboardScore& score, std::function<void(bool published)> onDone) = 0;
    /// The whole board, best first; none when it cannot be had whole.
    virtual void GetBoard(std::function<void(std::optional<std::vector<LeaderboardEntry>>)> onDone) = 0;
    virtual void GetRank(const std::string& playerId, const std::string& playerName,
                         std::function<void(LeaderboardRank)> onDone) = 0;
};

}  // namespace Platform
