#pragma once

#include "Game/Prelude.h"

class Block;
class Bolt;
class HoleSpot;

namespace Game::Level {

/// A snapshot of a board.
class Record {
public:
    virtual ~Record() = default;
    virtual void Clear() {}
};

/// What a map remembers for the undo booster.
class LevelHistory : public Component {
public:
    /// The board as it was before the last move.
    virtual Record& LastStepRecord() = 0;
    /// The board as it was when the round began.
    virtual Record& OriginRecord() = 0;

    void OnEnable() override {
        LastStepRecord().Clear();
        OriginRecord().Clear();
    }
};

struct BoltStep {
    Ref<Bolt> bolt;
    Ref<HoleSpot> connectedHole;
};

struct BlockStep {
    Ref<Block> block;
    bool isActive = false;
    Vec2 position;
    float rotation = 0;
};

class TormelkMapRecord final : public Record {
public:
    Ref<Bolt> lastBolt;  ///< The one that was about to move. Without one there is nothing to undo.
    Ref<HoleSpot> lastHole;
    std::vector<BoltStep> boltSteps;
    std::vector<BlockStep> blockSteps;

    void Clear() override { *this = {}; }
};

class TormelkMapHistory final : public LevelHistory {
public:
    TormelkMapRecord& LastStepRecord() override { return lastStepRecord; }
    TormelkMapRecord& OriginRecord() override { return originRecord; }

    static void Record(TormelkMapRecord& record, Bolt* selectedBolt, const std::vector<Ref<Block>>& blocks,
                       const std::vector<Ref<Bolt>>& bolts);

private:
    TormelkMapRecord lastStepRecord;
    TormelkMapRecord originRecord;
};

}  // namespace Game::Level
