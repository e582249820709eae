/*
 * Receives taps on bolts and holes through static events, keeps the lifted bolt in Current, and
 * moves it or puts it back. Moves and drops empty Current before they play an animation or
 * broadcast, so a listener that calls back in finds nothing lifted. TakesTaps gates the bolt and
 * hole taps, by the active flag, the count of suspensions and the map's own lock. The boosters use
 * the same object to let the player pick a bolt or a block.
 */
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"

#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Boosters/EGameAction.h"
#include "Game/Puzzle/Flow/GameController.h"

namespace Game::Tormelk {
namespace {

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* wanted) {
    return std::ranges::any_of(list, [wanted](const Ref<T>& each) { return each == wanted; });
}

}  // namespace

void ObjectSelectionHandler::OnCreate() {
    Instance = this;
    Bolt::onSelected.Add(this, &ObjectSelectionHandler::OnBoltSelected);
    HoleSpot::onSelected.Add(this, &ObjectSelectionHandler::OnHoleSelected);
    Messenger::AddListener<EventKey::OnTouchOutside>(this, &ObjectSelectionHandler::OnTouchOutside);
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool isPaused) { active = !isPaused; });
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        active = true;
        // Only forgets the lifted bolt here and at the round's end: no animation plays and no
        // release is broadcast.
        Current = nullptr;
    });
    Messenger::AddListener<EventKey::OnGameFinished>(this, [this](LevelSession&, bool, ELoseReason) {
        active = false;
        Current = nullptr;
    });
}

Ref<Level::LevelMap> ObjectSelectionHandler::CurrentMap() const {
    return Ref(Root().GetInParents<GameController>())->LevelSpawner().CurrentLevelMap();
}

bool ObjectSelectionHandler::TakesTaps() const {
    return active && suspensions == 0 && CurrentMap() && !CurrentMap()->IsLocked();
}

ScopeGuard ObjectSelectionHandler::Suspend() {
    OnTouchOutside();
    // A count lets guards overlap: with two alive, the end of one leaves 1 and taps stay ignored.
    // Pausing only touches the active flag, so resuming cannot cut a suspension short.
    ++suspensions;
    return ScopeGuard([handler = Ref(this)] {
        if (handler) {
            --handler->suspensions;
        }
    });
}

bool ObjectSelectionHandler::IsSpotValid(Vec2 position) {
    std::vector<Ref<Block>> linedUp;
    // Holes must lie within HOLE_OFFSET of the point. A block's hole vouches for its block, while
    // a board hole must be free. With two blocks over the point and a hole in just one, the other
    // is missing from linedUp and the spot is refused; with no blocks at all, the last check
    // passes.
    for (const Hole* hole : Hole::AllAt(position)) {
        if (Distance(hole->GetPosition(), position) > Config::HOLE_OFFSET) {
            return false;
        }
        if (const auto* inBlock = dynamic_cast<const HoleBlock*>(hole)) {
            linedUp.push_back(inBlock->Block);
        } else if (hole->ConnectedBolt()) {
            return false;
        }
    }
    return std::ranges::all_of(Block::AllAt(position, Config::BOLT_SIZE),
                               [&](const Block* block) { return Contains(linedUp, block); });
}

void ObjectSelectionHandler::DropCurrent() {
    if (const Ref<Bolt> bolt = std::exchange(Current, nullptr)) {
        bolt->PlayAttachAnim(true);
    }
}

void ObjectSelectionHandler::OnBoltSelected(Bolt& bolt) {
    // The event is shared by all bolts, so those outside the current map are turned away here.
    if (!TakesTaps() || !Contains(CurrentMap()->Bolts(), &bolt)) {
        return;
    }
    // Has to be read before DropCurrent empties Current. A second tap on the same bolt puts it
    // back, while a tap on another puts the first back without a release message and lifts the new
    // one.
    const bool wasLifted = Current == &bolt;
    DropCurrent();
    if (wasLifted) {
        Messenger::Broadcast<EventKey::OnBoltReleased>();
        return;
    }
    Current = bolt;
    bolt.PlayDetachAnim();
    Service::VibrationService::Vibrate(1, 1, true);
    Messenger::Broadcast<EventKey::OnBoltSelected>();
}

void ObjectSelectionHandler::OnHoleSelected(HoleSpot& hole) {
    if (!TakesTaps()) {
        return;
    }
    // Comes before the test for a lifted bolt, so a locked hole can be bought with nothing lifted,
    // and a bolt that is lifted stays so.
    if (hole.data.isLocked) {
        if (canSelectLockedHole) {
            Messenger::Broadcast<EventKey::SendGameAction>(EGameAction::UnlockHole, &hole);
        }
        return;
    }
    if (!Current) {
        return;
    }
    // Listeners may end the round, or drop what is lifted, before the move is through.
    const Ref<Bolt> bolt = std::exchange(Current, nullptr);
    const bool isValid = IsSpotValid(hole.GetPosition());
    // Sent while the bolt is still in its old hole, so listeners see the board as it was before
    // the move.
    if (isValid) {
        Messenger::Broadcast<EventKey::OnPostAction>(*bolt);
    }
    if (!bolt) {
        return;
    }
    const Ref<HoleSpot> previous = bolt->connectedHole;
    bolt->Detach();
    Messenger::Broadcast<EventKey::OnBoltDetached>(*bolt, previous.Get());
    if (!bolt) {
        return;
    }
    // On a refused spot the bolt goes back to the hole it came from, and OnAfterAction is left
    // out.
    bolt->Attach(isValid ? hole : *previous, true);
    if (isValid) {
        Messenger::Broadcast<EventKey::OnAfterAction>(*bolt, hole);
    }
    Messenger::Broadcast<EventKey::OnBoltReleased>();
}

void ObjectSelectionHandler::OnTouchOutside() {
    if (const Ref<Bolt> bolt = std::exchange(Current, nullptr)) {
        bolt->PlayAttachAnim(false);
        Messenger::Broadcast<EventKey::OnBoltReleased>();
    }
}

Task<Ref<Bolt>> ObjectSelectionHandler::WaitForBolt(CancellationToken cancellation) {
    // A bolt lifted earlier must not count as the pick. The wait then relies on OnBoltSelected to
    // fill Current, so taps must not be suspended meanwhile.
    DropCurrent();
    co_await WaitUntil([&] { return Current || cancellation.IsCancelled(); }, WhileAlive());
    if (cancellation.IsCancelled()) {
        throw Engine::Cancelled{};
    }
    // Emptying Current keeps the next tap on a hole from moving the picked bolt.
    co_return std::exchange(Current, nullptr);
}

Task<Ref<Block>> ObjectSelectionHandler::WaitForBlock(CancellationToken cancellation) {
    // Reads the input directly instead of going through TakesTaps, so a block can be picked while
    // taps are suspended.
    co_await WaitUntil([&] { return cancellation.IsCancelled() || PressedBlock(); }, WhileAlive());
    if (cancellation.IsCancelled()) {
        throw Engine::Cancelled{};
    }
    co_return PressedBlock();
}

Block* ObjectSelectionHandler::PressedBlock() const {
    using Engine::Input;
    if (!Input::WentDown() || Input::IsPressOnScreen() || !CurrentMap()) {
        return nullptr;
    }
    Block* front = nullptr;
    for (Block* block : Block::AllAt(Input::WorldPosition())) {
        // The highest order wins, and the later block wins a tie: of orders 2, 5 and 5, the last
        // is returned.
        if (Contains(CurrentMap()->Blocks(), block) && (!front || block->Order() >= front->Order())) {
            front = block;
        }
    }
    return front;
}

}  // namespace Game::Tormelk
