#pragma once

#include "Game/GameModes/ReradAro/ReradAroLevelMapSO.h"
#include "Game/Puzzle/Board/BoardMap.h"

class HoleSpot;
class TrayHandler;

namespace Game::ReradAro {

/// An invisible mark on a block: a hole in the board, one in the block, and a bolt that holds this block alone.
class PinBlock final : public Component {
public:
    static constexpr auto Address = "Prefabs/ReradAro_Pin.prefab";

    int id = 0;
    int level = 0;

    void Init(Level::LevelMap& map);

private:
    HoleSpot& SpawnHoleOnBoard();
    void SpawnHoleOnBlock();
    void ApplyBolt(HoleSpot& hole);

    Ref<Level::LevelMap> levelMap;
};

/// Blocks on coloured bolts, each hiding the bolts of lower layers except through its empty holes, below a row of
/// reserve holes and a queue of trays.
class ReradAroLevelMap final : public Level::BoardMap {
public:
    std::vector<Ref<HoleSpot>> reserveHoles;  ///< From left to right once the game starts.
    Ref<TrayHandler> trayHandler;
    float blockTransparency = 1;
    std::vector<int> taps;  ///< The stored solution, by the bolts' places in the file.

    /// Whether a block of a higher layer than the bolt's own lies over it.
    static bool IsStuck(const Bolt& bolt);

    void Layout();
    Task<> CreateFromData(Asset<Level::ReradAroLevelMapSO> map);
    Task<> SetUp() override;
    void Clear() override;
    Level::LevelHistory* History() const override { return nullptr; }
    void OnEnable() override;
    /// The bolts as the file lists them, whichever have gone since.
    const std::vector<Ref<Bolt>>& BoltsInFileOrder() const { return boltsInFileOrder; }

private:
    void OnGameStart();
    /// The trays decide the round, whatever is left on the board.
    void OnCleared() override {}

    std::vector<Ref<Bolt>> boltsInFileOrder;
};

}  // namespace Game::ReradAro
