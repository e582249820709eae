#pragma once

#include "Game/Puzzle/Board/LevelData.h"
#include "Game/Puzzle/Board/LevelMap.h"

class Hole;

namespace Game::Level {

/// A map of blocks, holes and bolts: builds them from a board's records, keeps their lists, and notices when the last
/// block is gone. Every piece lies below the map's object and goes with it.
class BoardMap : public LevelMap {
public:
    std::vector<Ref<Hole>> holes;  ///< The board holes.
    std::vector<Ref<Bolt>> bolts;
    std::vector<Ref<Block>> blocks;
    std::vector<Ref<Block>> originBlocks;
    std::vector<MoveData> solution;
    bool isCleared = false;

    /// Adds the holders of the pieces, and leaves the map inactive.
    void AddHolders();
    /// Adds the wooden board and the collector below it.
    void AddBoard();

    Task<> SetUp() override;
    void Clear() override;
    std::vector<Ref<Bolt>> Bolts() const override { return bolts; }
    std::vector<Ref<Block>> Blocks() const override { return blocks; }
    std::vector<Ref<Block>> OriginBlocks() const override { return originBlocks; }
    void ActiveLevel() override;
    void ActivePhysics();
    /// In the world. Fails when the board has no pin of that id.
    Vec2 PinPosition(int id) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Spreads over a few frames. `board` must outlive the task.
    Task<> Build(const BoardData* board, std::string pinAddress);
    /// Once for each set-up. The map may be destroyed inside this call.
    virtual void OnCleared() = 0;

private:
    void AddBlock(const BlockData& data);
    void AddPin(const PinData& data, const std::string& address);
    void AddObjects(const std::vector<ObjectData>& objects, Object& parent);
    Object& Create(const std::string& address, Object& parent, Vec2 offset) const;
    void OnBlockCollected(Block& block);

    Ref<Object> blockHolder;
    Ref<Object> pinHolder;
    Ref<Object> objectHolder;
    Timer physicsStart{*this};
};

}  // namespace Game::Level
