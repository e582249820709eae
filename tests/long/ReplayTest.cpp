#include "Driver/Board.h"
#include "Driver/Isolated.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/SpecialObjects/BlockSpider.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"
#include "Levels/Checks.h"
#include "Levels/Figures.h"
#include "Levels/Players.h"
#include "Levels/Workbench.h"
#include "support/Environment.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {
using Game::EGameMode;

/// Each mode's table is shared out among this many tests, which can run side by side.
constexpr int Shares = 4;

/// Every board of an Adventure area is sound, and hides its key under blocks.
void ExpectSoundZones() {
    for (const Ref<Game::Level::LevelZone>& zone : Game::Adventure::AdventureLevelMap::Current()->zones) {
        SCOPED_TRACE(zone->Root().name);
        EXPECT_THAT(Levels::FindFaults(*zone), testing::IsEmpty());
        EXPECT_FALSE(zone->solution.empty()) << "no stored solution";
        const Ref<ZoneKey> key = zone->Root().GetInChildren<ZoneKey>();
        ASSERT_TRUE(key);
        // As near as a block must be to keep the key.
        constexpr float Covers = 0.25f;
        EXPECT_THAT(Block::AllAt(key->Root().Position(), Covers), testing::Not(testing::IsEmpty())) << "a bare key";
    }
}

/// Whether the round's board draws something anew for each attempt: a spider's jumps, or the deal of its bolts.
bool Draws(EGameMode mode) {
    return mode == EGameMode::ScrewColor || mode == EGameMode::DailyChallenge ||
           (Game::Controller::IsGameLoaded() && Drive::RunningLevel().LevelSpawner().CurrentLevelMap() &&
            Drive::RunningLevel().LevelSpawner().CurrentLevelMap()->Root().GetInChildren<BlockSpider>());
}

/// The file of a board of bolts, found by its name alone, as the game finds it.
std::string FileOf(const std::string& board) {
    for (const std::filesystem::path& file :
         std::filesystem::recursive_directory_iterator(Platform::ThisDevice().assetFolder / "levels")) {
        if (file.stem() == board && file.extension() == ".json") {
            return file.string();
        }
    }
    ADD_FAILURE() << "no file for the board " << board;
    return {};
}

/// Fails for each board whose stored moves do not win it by themselves, at both paces, in the game and under the seed
/// in which `tormelk-levels solve` found and tried them. Playing on from the board serves only the other seeds.
void ExpectStoredMovesWin(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string board = std::filesystem::path(file).stem();
        const std::string outcome = Drive::Isolated([&] {
            Levels::Workbench bench(file);
            return Levels::WinAtEveryPace(bench, bench.board->solution) ? "won" : "";
        });
        EXPECT_EQ(outcome, "won") << "the stored moves of the board " << board
                                  << " no longer win it by themselves at both paces: solve it again";
    }
}

/// What a replay found.
struct Replayed {
    bool draws = false;               ///< Whether any of its boards draws.
    std::vector<std::string> boards;  ///< The files of its boards of bolts with stored moves.
};

/// Wins each round of the level by taps, inside its time limit and without any help.
Replayed Replay(Drive::Driver& game, EGameMode mode, int level, float pauseSeconds) {
    Replayed replayed;
    StartAtLevel(game, 2);
    Game::LevelSession session = Game::Controller::GetCurrentSession(mode);
    session.Level = session.CurrentLevel = level;
    session.World = Game::Controller::WorldOf(level);
    Game::Controller::StartLevel(mode, session).Forget();
    for (int round = 0; round < Game::Rounds::Count(session); ++round) {
        game.UntilEvent("OnGameStart");
        SCOPED_TRACE(Game::Rounds::Room(session, round).map);
        if (mode == EGameMode::Normal || mode == EGameMode::HighIQ) {
            EXPECT_THAT(Levels::FindFaults(Drive::CurrentBoard()), testing::IsEmpty());
        } else if (mode == EGameMode::Adventure) {
            ExpectSoundZones();
        }
        if (mode == EGameMode::OneLine) {
            EXPECT_THAT(Levels::Figures::FindFaults(), testing::IsEmpty());
        }
        replayed.draws = replayed.draws || Draws(mode);
        if (mode == EGameMode::Normal || mode == EGameMode::HighIQ) {
            replayed.boards.push_back(FileOf(Game::Rounds::Room(session, round).map));
        }
        Drive::Solve(game, pauseSeconds);
    }
    game.Until([] { return Drive::RunningLevel().isFinished; }, "the level's end", 5);
    EXPECT_FALSE(Drive::RunningLevel().isLost);
    EXPECT_THAT(game.TakeEvents(), testing::Not(testing::Contains("SendGameAction")));
    return replayed;
}

class EveryLevel : public testing::TestWithParam<std::tuple<EGameMode, int>> {};

TEST_P(EveryLevel, IsWonAtTwoPacesUnderTwoSeeds) {
    const auto [mode, share] = GetParam();
    Phone counter;
    counter.Run([&](Drive::Driver&) { counter.notes = Game::Rounds::TotalLevels(mode); });
    ASSERT_GT(counter.notes, 0);
    // Asked for, more seeds for every level, and ten times as many for one that draws, each at the other pace from
    // the last. None of them is one of the two that every run takes; TORMELK_REPLAY_FROM starts them further on, so
    // that a run can take seeds that no earlier run took.
    const int moreSeeds = FromEnvironment("TORMELK_REPLAY_SEEDS", 0);
    const int firstMore = FromEnvironment("TORMELK_REPLAY_FROM", 0);
    constexpr int FirstOtherSeed = 1'000'000;
    constexpr int OtherSeedsPerLevel = 1000;
    if (firstMore < 0 || firstMore + moreSeeds * 10 > OtherSeedsPerLevel) {
        FAIL() << "TORMELK_REPLAY_FROM and ten times TORMELK_REPLAY_SEEDS must add up to at most "
               << OtherSeedsPerLevel;
    }
    for (int level = share; level < counter.notes; level += Shares) {
        bool draws = false;
        std::vector<std::string> boards;
        const auto replay = [&](int seed, float pause) {
            SCOPED_TRACE(fmt::format("level {}, pausing {} s, seed {}", level + 1, pause, seed));
            Phone phone;
            phone.options.seed = seed;
            phone.Run([&](Drive::Driver& game) {
                const Replayed replayed = Replay(game, mode, level, pause);
                phone.notes = {{"draws", replayed.draws}, {"boards", replayed.boards}};
            });
            const Json notes = phone.notes.is_object() ? phone.notes : Json::object();
            draws = draws || notes.value("draws", false);
            boards = notes.value("boards", boards);
        };
        for (const float pause : {Levels::QuickPauseSeconds, Levels::SlowPauseSeconds}) {
            replay(2 * level + (pause > 0), pause);
        }
        {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ExpectStoredMovesWin(boards);
        }
        const int more = moreSeeds * (draws ? 10 : 1);
        for (int seed = 0; seed < more; ++seed) {
            replay(FirstOtherSeed + OtherSeedsPerLevel * level + firstMore + seed, Levels::PausesSeconds[seed % 2]);
        }
        if (more > 0) {
            fmt::print("level {} replayed under {} more seeds\n", level + 1, more);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replay, EveryLevel,
    testing::Combine(testing::Values(EGameMode::Normal, EGameMode::HighIQ, EGameMode::Adventure, EGameMode::ReradAro,
                                     EGameMode::ScrewColor, EGameMode::OneLine, EGameMode::DailyChallenge),
                     testing::Range(0, Shares)),
    [](const auto& each) { return fmt::format("{}_{}", EnumName(std::get<0>(each.param)), std::get<1>(each.param)); });

}  // namespace
