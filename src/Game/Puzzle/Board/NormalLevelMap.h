#pragma once

#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/LevelHistory.h"

namespace Game::Level {

class LevelMapSO;

/// The board of one round of the main mode, with one step of undo.
class NormalLevelMap : public BoardMap {
public:
    void Layout();

    virtual Task<> CreateFromData(Asset<LevelMapSO> map);
    TormelkMapHistory* History() const override { return Root().Get<TormelkMapHistory>(); }
    bool IsLocked() const override { return isRerolling; }
    /// Drops a lifted bolt, and puts the blocks and bolts back as recorded. Meanwhile time stands still and the board
    /// takes no taps.
    virtual Task<> Reroll(TormelkMapRecord target);

    void OnEnable() override;

protected:
    void OnCleared() override;

private:
    bool isRerolling = false;
};

}  // namespace Game::Level
