/*
 * Counts collected blocks in a pill that shows itself for a while after each one. BlockCollector
 * reports a block to Collect, which sends a token to the pill and leaves the counting to AddBlock
 * on its arrival. AddBlock only moves `hideTime` forward; OnUpdate does the fading towards it.
 */
#include "Game/Screens/Hud/InGameBlockCounter.h"

#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Board/BlockCollector.h"
#include "Game/Puzzle/Effects/ResourceToken.h"

namespace {
// Counted from the latest block, so a steady stream keeps the counter visible.
constexpr float ShownSeconds = 3;
constexpr float FadeSeconds = 0.2f;
constexpr float SecondsBetweenShakes = 0.1f;
constexpr float ShakeSeconds = 0.08f;
constexpr float ShakeStepSeconds = 0.02f;
constexpr float ShakeAmplitude = 10;
constexpr std::array CollectSFXs{"block_count1", "block_count2", "block_count3"};
constexpr float CollectVolume = 0.1f;
}  // namespace

void InGameBlockCounter::Layout() {
    const auto pill = Look::CounterPill(Root(), "hud/blocks", 200);
    holder = pill;
    countText = pill.label;
    Root().alpha = 0;
    BlockCollector::onCollected.Add(this, &InGameBlockCounter::Collect);
}

Task<> InGameBlockCounter::Collect(Vec2 from) {
    if (!IsRunning()) {
        AddBlock();
        co_return;
    }
    const auto token =
        co_await Engine::WithCancellation(Game::Pool::Take<ResourceToken>(BlockCollector::MaterialToken), WhileAlive());
    // The token may land after the counter is gone, so the callback holds a Ref and checks it.
    token->Spawn(from, holder, [counter = Ref(this)] {
        if (counter) {
            counter->AddBlock();
        }
    });
}

void InGameBlockCounter::AddBlock() {
    hideTime = Time::Now() + ShownSeconds;
    // Blocks that arrive close together share a shake. The gap is longer than one shake, so shakes
    // do not overlap.
    if (Time::Now() - shakeTime > SecondsBetweenShakes) {
        shakeTime = Time::Now();
        ScriptExtension::Shake(holder, ShakeSeconds, ShakeStepSeconds, ShakeAmplitude, {}, WhileAlive()).Forget();
    }
    // Uses the total before this block: the first plays block_count1 and shows "+1", the fourth
    // starts the sounds over.
    Sound::Controller::PlayOneShot(CollectSFXs[total % CollectSFXs.size()], CollectVolume);
    countText->SetText(fmt::format("+{}", ++total));
}

void InGameBlockCounter::OnUpdate() {
    // Unscaled, so that the fade keeps its pace when game time is slowed. A frame of 0.05 seconds
    // moves the alpha by 0.25.
    const float step = Time::Delta(Clock::Unscaled) / FadeSeconds;
    Root().alpha = Engine::Clamp01(Root().alpha + (Time::Now() < hideTime ? step : -step));
}
