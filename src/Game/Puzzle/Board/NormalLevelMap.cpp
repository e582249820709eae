/*
 * Runs the board of a normal round: it builds the map from a level, records snapshots for undo,
 * and reports a win when the board is cleared. Messages drive it once enabled: the start of a game
 * records the origin and starts the physics, and each `OnPostAction` overwrites the last step.
 * `Reroll` puts a snapshot back, bolts out first, then blocks, then bolts in.
 */
#include "Game/Puzzle/Board/NormalLevelMap.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/OutsideZone.h"
#include "Game/Puzzle/Board/Pin.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/TimeHandler.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

namespace Game::Level {
namespace {
/// The stillness before and after an undo, and the time for its bolts to come out.
constexpr float FreezeSeconds = 0.2f;
constexpr float UnscrewSeconds = 0.1f;
}  // namespace

void NormalLevelMap::Layout() {
    AddHolders();
    AddBoard();
    Root().AddChild("Outside").Add<OutsideZone>();
    Root().Add<TormelkMapHistory>();
}

Task<> NormalLevelMap::CreateFromData(Asset<LevelMapSO> map) {
    Root().name = map->levelName;
    co_await Build(map.get(), Pin::Address);
}

void NormalLevelMap::OnEnable() {
    BoardMap::OnEnable();
    Messenger::AddListener<EventKey::OnPostAction>(
        this, [this](Bolt& bolt) { TormelkMapHistory::Record(History()->LastStepRecord(), &bolt, blocks, bolts); });
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        // Recorded before `ActiveLevel`, so the origin holds the blocks as they lay before physics
        // could move them.
        TormelkMapHistory::Record(History()->OriginRecord(), nullptr, blocks, bolts);
        ActiveLevel();
    });
}

void NormalLevelMap::OnCleared() {
    Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
}

// `target` is taken by value, because the record it came from may be cleared or overwritten while
// this waits.
Task<> NormalLevelMap::Reroll(TormelkMapRecord target) {
    if (isRerolling || isCleared) {
        co_return;
    }
    // Both guards last until the coroutine ends, on whichever path, so a second call returns at
    // once and time stays frozen throughout. The delays therefore use the unscaled clock.
    const ScopeGuard locked = ScopeGuard::Raise(isRerolling);
    const ScopeGuard frozen = TimeHandler::Freeze();
    Messenger::Broadcast<EventKey::OnTouchOutside>();
    co_await Delay(FreezeSeconds, Clock::Unscaled, WhileEnabled());

    for (const Ref<Bolt>& bolt : bolts) {
        bolt->PlayDetachAnim();
        bolt->Detach();
    }
    co_await Delay(UnscrewSeconds, Clock::Unscaled, WhileEnabled());

    // The list is rebuilt from the snapshot, which brings back blocks collected since.
    blocks.clear();
    for (const BlockStep& step : target.blockSteps) {
        step.block->Restore(step.position, step.rotation);
        blocks.push_back(step.block);
    }
    for (SpecialObject* object : Root().GetAllInChildren<SpecialObject>(false)) {
        object->OnBlocksRestored();
    }
    co_await NextFrame(WhileEnabled());

    // Bolts go in only after the blocks are back in place. A bolt recorded without a hole stays
    // detached.
    for (const BoltStep& step : target.boltSteps) {
        if (step.connectedHole) {
            step.bolt->Attach(*step.connectedHole, true);
        }
    }
    co_await Delay(FreezeSeconds, Clock::Unscaled, WhileEnabled());
}

}  // namespace Game::Level
