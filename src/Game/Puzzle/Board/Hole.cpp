/*
 * Builds the holes that bolts stand in, both in the board and through blocks, and finds them by
 * position. A `HoleSpot` takes taps and hands them on through `onSelected`; a `HoleBlock` only
 * turns with its block and is found by physics queries. Both carry the same collider, which is
 * what `AllAt` searches for. `Layout` creates the parts that `SetUp` then fills in, so it has to
 * come first.
 */
#include "Game/Puzzle/Board/Hole.h"

#include "Engine/UI/Input.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace {
namespace Config = Game::Tormelk::Config;
using Engine::SpriteRenderer;

constexpr float LockSide = 0.46f;
constexpr float SeeThroughRadius = 0.145f;

void AddCollider(Object& root) {
    root.Add<Engine::Collider>(Engine::Circle{Config::HoleRadius}, PhysicsLayer::Hole,
                               Engine::Collider::Kind::QueryOnly);
}

}  // namespace

// Two circles meet here: with a bolt size of 0.12 and a hole radius of 0.13, an unscaled hole is
// found while its centre lies within about 0.25 of the point. That is wider than `HOLE_OFFSET`, so
// a hole in the result need not be lined up.
std::vector<Hole*> Hole::AllAt(Vec2 point) {
    std::vector<Hole*> holes;
    for (const Engine::Collider* found : Engine::Physics::OverlapCircle(point, Config::BOLT_SIZE, PhysicsLayer::Hole)) {
        holes.push_back(&found->Root().Require<Hole>());
    }
    return holes;
}

void Hole::SetConnectedBolt(Bolt* bolt) {
    connectedBolt = bolt;
    // Only a `HoleBlock` creates a mask; for a `HoleSpot` this is null.
    if (mask) {
        mask->SetEnabled(bolt == nullptr);
    }
}

void Hole::SetColor(int id, Look::Tone material) {
    ID = id;
    ColorHandler::ApplyBelow(Root(), material);
}

void Hole::SetColor(int id, Color color) {
    ID = id;
    ColorHandler::ApplyBelow(Root(), color);
}

void Hole::Hide() {
    Active = false;
    Game::Effect::Play(DisableEffect, GetPosition());
    Root().SetActive(false);
}

void HoleSpot::Layout() {
    Object& root = Root();
    type = EHole::Board;
    root.sortingGroup = BoardOrder::Holes;
    AddCollider(root);
    root.Add<Engine::TapArea>(TapPriority::Hole, Config::TapRadius).onPress.Add(this, &HoleSpot::Select);
    root.Add<SpriteRenderer>("board/hole");
    root.Add<ColorHandler>();
    markSR = root.AddChild("Mark").Add<SpriteRenderer>();
    lockObj = root.AddChild("Lock").At({0, 0.03f});
    lockObj->Add<SpriteRenderer>("icons/lock").size = Vec2::All(LockSide);
}

void HoleSpot::SetUp(int id, int holeLevel, Vec2 position, bool isLocked) {
    Active = true;
    ID = id;
    HoleLevel = holeLevel;
    SetConnectedBolt(nullptr);
    data = {id, isLocked};
    Root().SetPosition(position);
    lockObj->SetActive(isLocked);
    // Level 1 takes the first sprite and level 2 the second; level 0 or one past the list sets no
    // mark.
    if (holeLevel > 0 && holeLevel <= std::ssize(specialMarkSprites)) {
        markSR->sprite = specialMarkSprites[holeLevel - 1];
        markSR->color = Game::Controller::Instance->gameController->gameModeData->GetColor(id);
    }
    Root().SetActive(true);
}

void HoleSpot::Unlock() {
    data.isLocked = false;
    lockObj->SetActive(false);
    Game::Effect::Play(DisableEffect, GetPosition());
}

// `Hide` and `SetUp` switch `Active`, which decides here whether a tap gets through.
void HoleSpot::Select() {
    if (Active) {
        onSelected(*this);
    }
}

void HoleBlock::Layout() {
    AddCollider(Root());
    mask = Root().Add<Engine::SpriteMask>(SeeThroughRadius);
    Root().Add<SpriteRenderer>("board/hole_rim");
    Root().Add<ColorHandler>();
}

void HoleBlock::SetUp(Vec2 position, ::Block& block) {
    Block = block;
    Root().SetParent(*block.hole);
    // The inverse of the block's scale keeps the hole round and at its own size: a block scaled
    // (2, 1) gives (0.5, 1).
    Root().localScale = Vec2::All(1) / block.Root().localScale;
    Root().SetPosition(position);
    Root().SetActive(true);
    // Each call appends to the block's list, so set a hole up once per block.
    block.holes.emplace_back(this);
}
