#include "Game/Puzzle/Board/BlockCollector.h"

#include "Game/Frameworks/Observer/Messenger.h"

#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Config.h"

namespace {
using Game::Tormelk::Config::CollectorArea;

constexpr float EffectGapSeconds = 0.5f;
/// Further below the zone than any rope is long.
constexpr float OutOfPlayDepth = 20;

}  // namespace

void BlockCollector::Layout() {
    Root().At(CollectorArea.At(Anchor::Top));
    const auto zone = Engine::Polygon::Box(CollectorArea.Size(), {0, -CollectorArea.Size().y / 2});
    auto& trigger = Root().Add<Engine::Collider>(zone, PhysicsLayer::Collector, Engine::Collider::Kind::Trigger);
    trigger.onTriggerEnter.Add(this, &BlockCollector::OnTriggerEnter);
}

void BlockCollector::OnTriggerEnter(Engine::Collider& other) {
    Block* block = Block::Of(other);
    if (!block) {
        return;
    }
    if (willStopBlock) {
        block->rb->SetKinematic(true);
        block->rb->SetVelocity({}, 0);
        return;
    }
    falling.emplace_back(block);
    Celebrate(other.Root().Position());
    // Last, as the round may end here and take the board with it.
    Messenger::Broadcast<EventKey::OnBlockCollected>(*block);
}

void BlockCollector::Celebrate(Vec2 position) {
    if (Time::Now() - time > EffectGapSeconds) {
        time = Time::Now();
        Game::Effect::Play(BlockCollectEffect, position);
    }
    onCollected({position.x, Root().Position().y});
}

void BlockCollector::OnUpdate() {
    std::erase_if(falling, [this](const Ref<Block>& block) {
        if (block && block->Root().Position().y < Root().Position().y - OutOfPlayDepth) {
            block->Root().SetActive(false);
        }
        return !block || !block->IsRunning();
    });
}
