#pragma once

#include "Engine/Core/Random.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace Game {

/// The level being played. The level flow changes it in place from round to round and from level to level.
class LevelSession {
public:
    static constexpr int MaxRounds = 3;

    EGameMode GameMode = EGameMode::Normal;
    int Level = 0;     ///< From 0. After a win it names the next level.
    int SubLevel = 0;  ///< The round, from 0.
    int World = 0;
    int CurrentLevel = 0;                       ///< The level on the board, which stays while `Level` moves on.
    bool isRandomLevel = false;                 ///< Drawn after the mode's last level; it saves no progress.
    std::array<int, MaxRounds> ElapsedTimes{};  ///< Seconds played, by round.
    std::array<int, 5> FinishCounts{};          ///< Wins in this session, by round.
    int retryCount = 0;

    void Clear() {
        retryCount = 0;
        ClearFinishCount();
    }
    void ClearFinishCount() { FinishCounts = {}; }
    void SetFinishCount(int round) { ++FinishCounts.at(round); }
    int GetFinishCount(int round) const { return FinishCounts.at(round); }
    void SetPlayTime(int round, int time) { ElapsedTimes.at(round) = time; }
    void ClearTime() { ElapsedTimes = {}; }

    /// Makes this a random level of a mode that has `total` levels, leaving out the easy first ones if it has more.
    void DrawRandomLevel(int total) {
        constexpr int FirstRandomLevel = 50;
        isRandomLevel = true;
        Level = Engine::Random().Range(total > FirstRandomLevel ? FirstRandomLevel : 0, total);
    }
};

/// Sent before each round. A listener holds the round's start by giving it a task to wait for.
class PreStartPackage {
public:
    explicit PreStartPackage(LevelSession& session) : levelSession(session) {}

    LevelSession& levelSession;

    Engine::Task<> Task() const { return task; }
    void SetTask(Engine::Task<> value) { task = std::move(value); }

private:
    Engine::Task<> task;
};

}  // namespace Game
