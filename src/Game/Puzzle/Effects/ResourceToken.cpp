/*
 * Sends tokens from a win to a counter. `CoinScatter` takes them from the pool one by one and
 * spawns them; each token first drifts to a random spot nearby, then hands its flight to the mover
 * on the same object. The callbacks are counted with care: a token answers for itself once
 * spawned, and the scatter answers for those it has not released.
 */
#include "Game/Puzzle/Effects/ResourceToken.h"

#include "Engine/Core/Random.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Effects/MoveHandler.h"

namespace {
constexpr float ScatterSharePerFrame = 0.2f;
constexpr float ScatterArrivalDistance = 0.05f;
}  // namespace

void ResourceToken::Register(const std::string& address, Style style) {
    Assets::RegisterTemplate(address, [style](Object& root) { root.Add<ResourceToken>().Layout(style); });
}

void ResourceToken::Layout(const Style& style) {
    Root().SetActive(false);
    Root().sortingGroup = Look::Order::Tokens;
    picture = Root().Add<Engine::SpriteRenderer>(style.sprite);
    // Scales the sprite to the wanted width and keeps its proportions: 200 by 100 at size 0.5
    // becomes 0.5 by 0.25. Without a sprite the size is a square.
    picture->size = style.sprite ? style.sprite.Size() * (style.size / style.sprite.Size().x) : Vec2::All(style.size);
    StrayOffset = style.strayOffset;
    disappearEffectRef = style.disappearEffect;
    auto& mover = Root().Add<BelzierMoveHandler>();
    mover.speed = style.speed;
    mover.MiddlePointOffset = 3;
}

void ResourceToken::Spawn(Vec2 position, Ref<Object> target, Action onFinished, Action onLost) {
    Root().SetPosition(position);
    // Has to come before `Fly`, whose waits last only while the component is enabled.
    Root().SetActive(true);
    lost = std::move(onLost);
    Game::Effect::Play(appearEffectRef, position, Root());
    Fly(std::move(target), std::move(onFinished)).Forget();
}

Task<> ResourceToken::Fly(Ref<Object> target, Action onFinished) {
    const Vec2 scattered = Root().Position() + Engine::EffectRandom().InsideUnitCircle() * StrayOffset;
    // Covering a fifth of the rest per frame never quite gets there, so the drift ends within
    // 0.05. From 0.7 away that takes 12 frames.
    while (Distance(Root().Position(), scattered) > ScatterArrivalDistance) {
        Root().SetPosition(Lerp(Root().Position(), scattered, ScatterSharePerFrame));
        co_await NextFrame(WhileEnabled());
    }
    auto& mover = Root().Require<MoveHandler>();
    mover.Target = target;
    // Keeps its own `target`, because the mover clears its `Target` before this runs.
    mover.onArrived = [this, target, onFinished] {
        if (target) {
            Game::Effect::Play(disappearEffectRef, target->Position(), target);
        }
        // Cleared before switching off, since `OnDisable` would otherwise run `onLost` on top of
        // `onFinished`.
        lost = {};
        Root().SetActive(false);
        Invoke(onFinished);
    };
    mover.Move();
}

Task<> CoinScatter::SetUp(std::string resourceRef, float delay, Vec2 position, int amount, Ref<Object> target,
                          Action onSpawned, Action onFinished) {
    Root().SetActive(true);
    unreleased = amount;
    finished = onFinished;
    const CancellationToken token = WhileEnabled();
    // On a normal end this switches the scatter off, and `OnDisable` then settles tokens left over
    // because the target went. After a cancellation the object is left as it is.
    const ScopeGuard hide([&] {
        if (!token.IsCancelled()) {
            Root().SetActive(false);
        }
    });
    while (unreleased > 0 && target) {
        const Ref<ResourceToken> next = co_await Game::Pool::Take<ResourceToken>(resourceRef);
        // The scatter was switched off while waiting for the pool, so `FinishUnreleased` has
        // already counted this token.
        if (token.IsCancelled()) {
            co_return;
        }
        // Counted out before `Spawn`: from here on the token itself runs `onFinished`, whether it
        // lands or is lost.
        --unreleased;
        next->Spawn(position, target, onFinished, onFinished);
        Invoke(onSpawned);
        co_await Delay(delay, Clock::Unscaled, token);
    }
}

void CoinScatter::FinishUnreleased() {
    // Both fields are emptied before the callbacks run, so a repeated call finds nothing to
    // finish. With 5 tokens of which 2 have left, it runs 3 times here and the other 2 follow from
    // the tokens.
    const Action onFinished = std::exchange(finished, {});
    for (int count = std::exchange(unreleased, 0); count > 0; --count) {
        Invoke(onFinished);
    }
}
