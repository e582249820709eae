#pragma once

#include "Driver/Board.h"
#include "Game/Puzzle/Board/LevelMapSO.h"

namespace Levels {

/// The real game at the start of a round on the board of one file, in the main mode or in the mode whose folder holds
/// the file. Its clock never runs out, and nothing that it saves is kept.
class Workbench {
public:
    Workbench(const std::filesystem::path& file, Platform::PixelSize screen = {1080, 1920});

    /// A game for a bench, which keeps nothing that it saves. It is at its home scene once `GoHome` has run.
    static Drive::Options BlankGame(Platform::PixelSize screen);
    static void StartWithoutSaves();
    static void GoHome(Drive::Driver& game);

    /// Whether a finger there would reach that piece.
    static bool CanTap(const Component& piece);
    static bool IsWon();

    Drive::Driver game;
    std::shared_ptr<Game::Level::LevelMapSO> board;  ///< Of a board of the main mode.
};

}  // namespace Levels
