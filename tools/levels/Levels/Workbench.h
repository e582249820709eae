#pragma once

#include "Driver/Board.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/EGameMode.h"

#include <functional>
#include <map>

namespace Levels {

/// The real game at the start of a round on the board of one file, in the main mode or in the mode whose folder holds
/// the file. Its clock never runs out, and nothing that it saves is kept.
class Workbench {
public:
    /// The first level that has one round and no tutorial lends its place to the board.
    static constexpr int HostLevel = 1;
    /// What a round's clock is set to, so that it never runs out.
    static constexpr float EndlessSeconds = 3599;

    Workbench(const std::filesystem::path& file, Platform::PixelSize screen = {1080, 1920});

    /// A game for a bench, which keeps nothing that it saves. It is at its home scene once `GoHome` has run.
    static Drive::Options BlankGame(Platform::PixelSize screen);
    static void StartWithoutSaves();
    static void GoHome(Drive::Driver& game);
    /// Takes a fresh `game` home with the levels won in `progress`, and starts `mode`'s host level once `lend` has
    /// registered the board under the name of the level's first room. The round has started when this returns.
    static void StartHostLevel(Drive::Driver& game, Game::EGameMode mode,
                               const std::map<Game::EGameMode, int>& progress,
                               const std::function<void(const std::string& room)>& lend);

    static bool IsWon();

    Drive::Driver game;
    std::shared_ptr<Game::Level::LevelMapSO> board;  ///< Of a board of the main mode.
};

}  // namespace Levels
