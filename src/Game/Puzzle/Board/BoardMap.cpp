/*
 * Turns a board's records into live pieces and follows them until the last block is collected.
 * Build creates blocks, pins and objects below an inactive map, and SetUp then switches the map on
 * and initialises them. From there the lists follow messages: bolts and holes are added as they
 * announce themselves, and collected blocks leave the list. The holders from AddHolders must exist
 * before Build runs.
 */
#include "Game/Puzzle/Board/BoardMap.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BlockCollector.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Pin.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

namespace Game::Level {

void BoardMap::AddHolders() {
    // The map stays off while it is filled. SetUp turns it on, which is also when OnEnable adds
    // the listeners.
    Root().SetActive(false);
    blockHolder = Root().AddChild(Block_Key);
    pinHolder = Root().AddChild(Pin_Key);
    objectHolder = Root().AddChild(Object_Key);
}

void BoardMap::AddBoard() {
    Root().AddChild(Board_Key).Add<Board>().Layout();
    Root().AddChild("Collector").Add<BlockCollector>().Layout();
}

Task<> BoardMap::Build(const BoardData* board, std::string pinAddress) {
    solution = board->solution;
    for (const BlockData& block : board->blocks) {
        AddBlock(block);
    }
    // Leaves the pins to a later frame, to spread the load. The wait is tied to the life of the
    // map.
    co_await NextFrame(WhileAlive());
    for (const PinData& pin : board->pins) {
        AddPin(pin, pinAddress);
    }
    AddObjects(board->objects, *objectHolder);
}

Object& BoardMap::Create(const std::string& address, Object& parent, Vec2 offset) const {
    Object& object = Assets::Load<Engine::Prefab>(address)->Instantiate(parent);
    // The offset counts from the map and not from the parent, so an object that hangs on a block
    // is still placed in the board's own coordinates.
    object.SetPosition(Root().Position() + offset);
    return object;
}

void BoardMap::AddBlock(const BlockData& data) {
    Object& object = Create(BlockData::AddressOf(data.blockName), *blockHolder, data.position);
    // A block stays hidden until SetUp has called its Init.
    object.SetActive(false);
    object.localRotation = data.rotation;
    object.localScale = data.scale;
    object.sortingGroup = data.order;
    if (!data.objectName.empty()) {
        object.name = data.objectName;
    }
    originBlocks.emplace_back(object.Require<Block>());
    // Must follow the scale set above, because AddObjects divides by it. As children of the block,
    // these objects move with it.
    AddObjects(data.objects, object);
}

void BoardMap::AddPin(const PinData& data, const std::string& address) {
    auto& pin = Create(address, *pinHolder, data.position).Require<Pin>();
    pin.id = data.id;
    pin.isBolt = data.isBolt;
    pin.boardOnly = data.boardOnly;
    pin.overrideBolt = data.overrideBolt;
    pin.isLocked = data.isLocked;
    // Unlike a block's objects, these go to the common holder and not below their pin.
    AddObjects(data.objects, *objectHolder);
}

void BoardMap::AddObjects(const std::vector<ObjectData>& objects, Object& parent) {
    for (const ObjectData& data : objects) {
        Object& object = Create(data.Address(), parent, data.position);
        object.SetRotation(data.rotation);
        // Cancels the parent's scale, so that the record gives the final size: a scale of 1 below
        // a block scaled by 2 becomes 0.5.
        object.localScale = data.scale / parent.localScale;
        // Collectables take no settings.
        if (auto* special = object.Get<SpecialObject>()) {
            special->levelMap = this;
            try {
                special->ApplyProperties(data.properties);
            } catch (const std::exception& failure) {
                // Adds the object's name, since the original failure need not say which object it
                // came from.
                Fail("{}: {}", data.objectName, failure.what());
            }
        }
    }
}

Task<> BoardMap::SetUp() {
    // Comes before the pins' Init, so that the listeners which fill the lists of bolts and holes
    // are already there.
    Root().SetActive(true);
    isCleared = false;
    // Collecting removes blocks from this copy only, so originBlocks still has the full set.
    blocks = originBlocks;
    for (const Ref<Block>& block : blocks) {
        block->Init();
        block->Root().SetActive(true);
    }
    std::vector<Task<>> pins;
    for (Pin* pin : Root().GetAllInChildren<Pin>()) {
        pin->levelMap = this;
        // Started here without waiting, so that the pins are set up side by side and awaited
        // together below.
        pins.push_back(pin->Init());
    }
    co_await WhenAll(std::move(pins));
}

void BoardMap::Clear() {
    const auto destroyAll = [](auto& pieces) {
        // The list is emptied before anything is destroyed, so a message that edits it meanwhile
        // cannot disturb this loop. Pieces that are already gone are passed over.
        for (const auto& piece : std::exchange(pieces, {})) {
            if (piece) {
                piece->Root().Destroy();
            }
        }
    };
    // These are the blocks of originBlocks, which are destroyed through that list.
    blocks.clear();
    destroyAll(bolts);
    destroyAll(holes);
    destroyAll(originBlocks);
}

void BoardMap::ActiveLevel() {
    physicsStart.Start(Tormelk::Config::PhysicsStartSeconds, [this] { ActivePhysics(); });
}

void BoardMap::ActivePhysics() {
    for (const Ref<Block>& block : originBlocks) {
        block->ActivePhysics();
    }
}

Vec2 BoardMap::PinPosition(int id) const {
    const std::vector<Pin*> pins = pinHolder->GetAllInChildren<Pin>();
    const auto found = std::ranges::find(pins, id, &Pin::id);
    if (found == pins.end()) {
        Fail("The board {} has no pin {}", Root().name, id);
    }
    return (*found)->Root().Position();
}

void BoardMap::OnEnable() {
    Engine::Physics::SetGravity(Tormelk::Config::Gravity);
    Messenger::AddListener<EventKey::OnBlockCollected>(this, &BoardMap::OnBlockCollected);
    // Needs no check of the map, as erasing a bolt that is not in the list does nothing.
    Messenger::AddListener<EventKey::OnBoltRemoved>(this, [this](Bolt& bolt) { std::erase(bolts, &bolt); });
    Messenger::AddListener<EventKey::OnBoltSpawn>(this, [this](Bolt& bolt, LevelMap& map) {
        if (&map == this) {
            bolts.emplace_back(bolt);
        }
    });
    Messenger::AddListener<EventKey::OnHoleSpawn>(this, [this](Hole& hole, LevelMap& map) {
        if (&map == this) {
            holes.emplace_back(hole);
        }
    });
}

void BoardMap::OnDisable() {
    // Otherwise the delayed start of physics could still fire on a disabled map.
    physicsStart.Stop();
    Messenger::RemoveListeners(this);
}

void BoardMap::OnBlockCollected(Block& block) {
    // A block that is not in the list, or is reported twice, erases nothing and so cannot finish
    // the level.
    if (!isCleared && std::erase(blocks, &block) > 0 && blocks.empty()) {
        // Set before the call, since the map may not outlive it. Nothing here may touch the map
        // afterwards.
        isCleared = true;
        OnCleared();
    }
}

}  // namespace Game::Level
