/*
 * Turns a parsed level asset into a playable board. Layout puts up the rail, the gates and the
 * tray queue, and has to run before CreateFromData adds trays to that queue. CreateFromData leaves
 * inactive marks on the blocks, which SetUp later turns into holes and bolts. Game start then
 * sorts the reserve holes and switches on the physics. The rules read the reserve holes and the
 * tray handler from here.
 */
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/GameModes/Colours/Colours.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/Pin.h"

namespace Game::ReradAro {
namespace {

using Level::ReradAroLevelMapSO;

constexpr Vec2 TraysAt{0, 2.95f};
constexpr float TraysHeight = 1.8f;
/// The posts at the board's edges that the trays pass under, on their way in and out.
constexpr Vec2 GateSize{0.44f, 1.34f};
/// Behind the reserve holes.
constexpr Engine::Rect Rail{{-2.35f, 1.62f}, {2.35f, 2.32f}};

}  // namespace

// The mark's id and level must be set by now, as the hole and the bolt copy them. The board hole
// comes first because the bolt is set up in it.
void PinBlock::Init(Level::LevelMap& map) {
    levelMap = map;
    HoleSpot& hole = SpawnHoleOnBoard();
    SpawnHoleOnBlock();
    ApplyBolt(hole);
}

HoleSpot& PinBlock::SpawnHoleOnBoard() {
    auto& hole = Colours::Spawn(HoleSpot::Address, levelMap->Root()).Require<HoleSpot>();
    hole.SetUp(id, level, Root().Position(), false);
    hole.type = EHole::Board;
    Messenger::Broadcast<EventKey::OnHoleSpawn>(hole, *levelMap);
    return hole;
}

void PinBlock::SpawnHoleOnBlock() {
    Colours::Spawn(HoleBlock::Address, levelMap->Root())
        .Require<HoleBlock>()
        .SetUp(Root().Position(), *Root().GetInParents<Block>());
}

// The bolt gets this one block as its whole list of connected blocks, so IsStuck may take the
// front one for the bolt's layer.
void PinBlock::ApplyBolt(HoleSpot& hole) {
    Block& block = *Root().GetInParents<Block>();
    auto& bolt = Colours::Spawn(ReradAro_Bolt::Address, levelMap->Root()).Require<ReradAro_Bolt>();
    bolt.BoltLevel = level;
    bolt.SetUp(Root().Position(), *levelMap, &hole, {Ref(block)});
    bolt.Paint(id);
    // It lies in its block's layer: higher blocks are drawn over it, and only those of that layer bump into it.
    bolt.Root().sortingGroup = block.Order();
    bolt.Root().Require<Engine::Collider>().SetDepth(block.Order());
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *levelMap);
}

// A bolt of a block with order 2 is stuck under a block of order 3, but not under another of order
// 2 or 1. A bolt without blocks, such as one that has flown to the reserve, is never stuck.
bool ReradAroLevelMap::IsStuck(const Bolt& bolt) {
    return !bolt.connectedBlocks.empty() &&
           std::ranges::any_of(
               Block::AllAt(bolt.Root().Position(), Tormelk::Config::BOLT_SIZE),
               [&](const Block* block) { return block->Order() > bolt.connectedBlocks.front()->Order(); });
}

void ReradAroLevelMap::Layout() {
    AddHolders();
    AddBoard();
    Root().AddChild("Rail").At(Rail.Centre()).Add<Engine::SpriteRenderer>("colours/rail", Look::Order::Board + 1).size =
        Rail.Size();
    // Half the board's width: the clipped strip ends at this distance on both sides, and the gates
    // stand on those two ends.
    const float edge = Tormelk::Config::BoardArea.Size().x / 2;
    Object& trays = Root().AddChild("Trays").At(TraysAt);
    // The queue reaches out to the left: what lies beyond the board is cut off at its edge, under a gate.
    trays.sizeDelta = {2 * edge, TraysHeight};
    trays.clipsChildren = true;
    trayHandler = trays.Add<TrayHandler>();
    for (const float side : {-1.0f, 1.0f}) {
        Root()
            .AddChild("Gate")
            .At(TraysAt + Vec2{side * edge, 0})
            .Add<Engine::SpriteRenderer>("colours/gate", BoardOrder::UnderBlocks + 1)
            .size = GateSize;
    }
}

Task<> ReradAroLevelMap::CreateFromData(Asset<ReradAroLevelMapSO> map) {
    Root().name = map->levelName;
    taps = map->taps;
    co_await Build(map.get(), Pin::Address);
    // Blocks and their pins are paired by index, so originBlocks must keep the order of the
    // asset's blocks.
    for (std::size_t index = 0; index < originBlocks.size(); ++index) {
        Object& marks = originBlocks[index]->Root().AddChild(Pin_Key);
        for (const ReradAroLevelMapSO::PinBlockData& pin : map->blockPins[index]) {
            Object& mark = marks.AddChild("Pin");
            mark.SetActive(false);
            // The file gives pin positions relative to the map, not to the block, hence the map's
            // own position is added.
            mark.SetPosition(Root().Position() + pin.position);
            auto& marker = mark.Add<PinBlock>();
            marker.id = pin.id;
            marker.level = pin.level;
        }
    }
    for (const ReradAroLevelMapSO::TrayData& tray : map->trays) {
        std::vector<int> levels;
        std::ranges::transform(tray.pins, std::back_inserter(levels), &ReradAroLevelMapSO::PinTrayData::level);
        trayHandler->Add(tray.id, levels);
    }
}

void ReradAroLevelMap::OnEnable() {
    BoardMap::OnEnable();
    Messenger::AddListener<EventKey::OnGameStart>(this, &ReradAroLevelMap::OnGameStart);
}

Task<> ReradAroLevelMap::SetUp() {
    co_await BoardMap::SetUp();
    // The base class has to finish first, as its holes are searched here. Parse gave the reserve
    // ones their special ID.
    for (const Ref<Hole>& hole : holes) {
        if (hole->ID == ReradAroLevelMapSO::ReserveID) {
            reserveHoles.emplace_back(hole->Root().Require<HoleSpot>());
        }
    }
    for (const Ref<Block>& block : originBlocks) {
        auto& colour = *block->Root().GetInChildren<ColorHandler>();
        colour.SetColor(colour.GetColor().WithAlpha(blockTransparency));
        for (PinBlock* pin : block->Root().GetAllInChildren<PinBlock>()) {
            pin->Init(*this);
        }
    }
    // Copied once the marks have become bolts, since taps are indices into this order. With two
    // pins on the first block and three on the second, tap 3 means the second pin of the second
    // block.
    boltsInFileOrder = bolts;
}

// The search for a free reserve hole takes the first match, so this sorting is what makes it the
// leftmost.
void ReradAroLevelMap::OnGameStart() {
    // Holes at one x keep the order of the file.
    std::ranges::stable_sort(reserveHoles, std::less{},
                             [](const Ref<HoleSpot>& hole) { return hole->GetPosition().x; });
    ActivePhysics();
}

void ReradAroLevelMap::Clear() {
    BoardMap::Clear();
    boltsInFileOrder.clear();
}

}  // namespace Game::ReradAro
