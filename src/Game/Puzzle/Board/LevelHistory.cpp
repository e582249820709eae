/*
 * Takes snapshots of a board: which hole each bolt stands in, and where each block lies.
 * `NormalLevelMap` fills its two records through `Record` and puts one back in `Reroll`.
 */
#include "Game/Puzzle/Board/LevelHistory.h"

#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"

namespace Game::Level {

void TormelkMapHistory::Record(TormelkMapRecord& record, Bolt* selectedBolt, const std::vector<Ref<Block>>& blocks,
                               const std::vector<Ref<Bolt>>& bolts) {
    // Clearing first matters when `selectedBolt` is null: `lastBolt` and `lastHole` then stay
    // empty.
    record.Clear();
    if (selectedBolt) {
        record.lastBolt = selectedBolt;
        record.lastHole = selectedBolt->connectedHole;
    }
    for (const Ref<Bolt>& bolt : bolts) {
        record.boltSteps.push_back({bolt, bolt->connectedHole});
    }
    for (const Ref<Block>& block : blocks) {
        const Object& object = block->Root();
        record.blockSteps.push_back({block, object.IsActiveSelf(), object.Position(), object.localRotation});
    }
}

}  // namespace Game::Level
