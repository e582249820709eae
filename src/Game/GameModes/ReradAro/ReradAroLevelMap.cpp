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

constexpr float BlockTransparency = 0.8f;
constexpr Vec2 TraysAt{0, 2.95f};
/// Behind the reserve holes.
constexpr Engine::Rect Rail{{-2.35f, 1.62f}, {2.35f, 2.32f}};

}  // namespace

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
    trayHandler = Root().AddChild("Trays").At(TraysAt).Add<TrayHandler>();
}

Task<> ReradAroLevelMap::CreateFromData(Asset<ReradAroLevelMapSO> map) {
    data = map;
    Root().name = map->levelName;
    co_await Build(map.get(), Pin::Address);
    for (const ReradAroLevelMapSO::TrayData& tray : map->trays) {
        trayHandler->Add(tray.id, tray.levels);
    }
}

Task<> ReradAroLevelMap::SetUp() {
    co_await BoardMap::SetUp();
    for (const Ref<Hole>& hole : holes) {
        reserveHoles.emplace_back(hole->Root().Require<HoleSpot>());
    }
    std::ranges::stable_sort(reserveHoles, {}, [](const Ref<HoleSpot>& hole) { return hole->GetPosition().x; });
    for (const Ref<Block>& block : blocks) {
        block->Root().GetInChildren<ColorHandler>()->SetColor(Color{}.WithAlpha(BlockTransparency));
    }
    for (const ReradAroLevelMapSO::PinBlockData& pin : data->blockPins) {
        AddPinBlock(pin);
    }
    Messenger::AddListener<EventKey::OnGameStart>(this, &ReradAroLevelMap::ActivePhysics);
}

void ReradAroLevelMap::AddPinBlock(const ReradAroLevelMapSO::PinBlockData& pin) {
    const Vec2 position = Root().Position() + pin.position;
    const Ref<Block> block = originBlocks.at(pin.block);
    auto& hole = Colours::Spawn(HoleSpot::Address, Root()).Require<HoleSpot>();
    hole.SetUp(pin.id, pin.level, position, false);
    hole.type = EHole::Board;
    Messenger::Broadcast<EventKey::OnHoleSpawn>(hole, *this);
    Colours::Spawn(HoleBlock::Address, Root()).Require<HoleBlock>().SetUp(position, *block);

    auto& bolt = Colours::Spawn(ReradAro_Bolt::Address, Root()).Require<ReradAro_Bolt>();
    bolt.BoltLevel = pin.level;
    bolt.SetUp(position, *this, &hole, {block});
    bolt.Paint(pin.id);
    // It lies in its block's layer: higher blocks are drawn over it, and only those of that layer bump into it.
    bolt.Root().sortingGroup = block->Order();
    bolt.Root().Require<Engine::Collider>().SetDepth(block->Order());
    Messenger::Broadcast<EventKey::OnBoltSpawn>(bolt, *this);
}

}  // namespace Game::ReradAro
