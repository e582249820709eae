/*
 * Takes a map off the board, clearing it before its root object is destroyed; null is skipped.
 */
#include "Game/Puzzle/Flow/LevelSpawner.h"

#include "Game/Puzzle/Board/LevelMap.h"

namespace Game {

void LevelSpawner::Destroy(Ref<Level::LevelMap> levelMap) {
    if (levelMap) {
        levelMap->Clear();
        levelMap->Root().Destroy();
    }
}

}  // namespace Game
