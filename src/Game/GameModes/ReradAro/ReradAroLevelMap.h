#pragma once

#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"
#include "Game/Puzzle/Board/BoardMap.h"

class HoleSpot;
class TrayHandler;

namespace Game::ReradAro {

/// See-through blocks on coloured bolts, below a row of reserve holes and a queue of trays.
class ReradAroLevelMap final : public Level::BoardMap {
public:
    std::vector<Ref<HoleSpot>> reserveHoles;  ///< From left to right.
    Ref<TrayHandler> trayHandler;

    /// Whether a block of a higher layer than the bolt's own lies over it.
    static bool IsStuck(const Bolt& bolt);

    void Layout();
    Task<> CreateFromData(Asset<Level::ReradAroLevelMapSO> map);
    Task<> SetUp() override;
    Level::LevelHistory* History() const override { return nullptr; }

private:
    /// A hole in the board, one in the block, and a bolt that holds this block alone.
    void AddPinBlock(const Level::ReradAroLevelMapSO::PinBlockData& pin);
    /// The trays decide the round, whatever is left on the board.
    void OnCleared() override {}

    Asset<Level::ReradAroLevelMapSO> data;
};

}  // namespace Game::ReradAro
