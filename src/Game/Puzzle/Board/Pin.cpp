/*
 * Turns a marked point into pieces in stages, all placed under the map's root. Init waits five
 * frames, makes the board hole, then the holes in the blocks found there, and after five more
 * frames the bolt.
 */
#include "Game/Puzzle/Board/Pin.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Developer/Options.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMap.h"

namespace {
constexpr int FramesPerStage = 5;
}

Task<> Pin::Init() {
    co_await DelayFrames(FramesPerStage, WhileAlive());
    SpawnHoleOnBoard();
    if (boardOnly) {
        co_return;
    }
    for (Block* block : Block::AllAt(Root().Position())) {
        SpawnHoleOnBlock(*block);
    }
    co_await DelayFrames(FramesPerStage, WhileAlive());
    // Unless overrideBolt is set, a bolt needs a block within its size. The result is kept, so
    // isBolt then tells whether a bolt was made.
    isBolt = isBolt && (overrideBolt || !Block::AllAt(Root().Position(), Game::Tormelk::Config::BOLT_SIZE).empty());
    if (isBolt) {
        ApplyBolt();
    }
}

Object& Pin::Spawn(const std::string& address) const {
    return Assets::Load<Engine::Prefab>(address)->Instantiate(levelMap->Root());
}

// With SaveHoleStateConfig off, a locked pin stays locked whatever was bought. Otherwise the saved
// property decides, where 0 means not bought, and records that are not ready count as locked.
bool Pin::StartsLocked() const {
    if (!isLocked || !ConfigValue("SaveHoleStateConfig", "TRUE").GetBool()) {
        return isLocked;
    }
    if (DevelopmentOptions::Options::Shared().unlockAllHole) {
        return false;
    }
    return !Service::PlayerDataService::IsReady() ||
           PlayerSave().propertyData.GetInt(UnlockKey(levelMap->Root().name, id)) == 0;
}

void Pin::SpawnHoleOnBoard() {
    auto& hole = Spawn(holeRef).Require<HoleSpot>();
    hole.SetUp(id, level, Root().Position(), StartsLocked());
    Messenger::Broadcast<EventKey::OnHoleSpawn>(hole, *levelMap);
}

void Pin::SpawnHoleOnBlock(Block& block) {
    Spawn(holeInBlockRef).Require<HoleBlock>().SetUp(Root().Position(), block);
}

void Pin::ApplyBolt() {
    auto& bolt = Spawn(boltRef).Require<Bolt>();
    bolt.ID = id;
    bolt.SetUp(Root().Position(), *levelMap);
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *levelMap);
}
