#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Prelude.h"

/// A pooled token that pops out where something was won, scatters a little, and flies to its counter.
class ResourceToken : public Component {
public:
    static constexpr auto ArrivalSparkle = "TokenArrivedEffect";

    struct Style {
        Engine::Sprite sprite;
        float size = 0.5f;  ///< In world units, like `strayOffset`.
        float strayOffset = 0.7f;
        float speed = 1.7f;
        std::string disappearEffect = ArrivalSparkle;
    };

    float StrayOffset = 1;  ///< The radius of the scatter, in world units.
    std::string appearEffectRef;
    std::string disappearEffectRef;
    Ref<Engine::SpriteRenderer> picture;

    /// Registers the usual token at an address.
    static void Register(const std::string& address, Style style);
    /// Gives the object a picture over the screens and a mover, and switches it off.
    void Layout(const Style& style);

    /// Exactly one of the two callbacks runs: `onFinished` on arrival, or `onLost` when the token is hidden or
    /// destroyed on its way.
    void Spawn(Vec2 position, Ref<Object> target, Action onFinished, Action onLost = {});

    void OnDisable() override { Invoke(std::exchange(lost, {})); }

private:
    Task<> Fly(Ref<Object> target, Action onFinished);

    Action lost;
};

/// Releases a burst of tokens, one after another.
class CoinScatter final : public Component {
public:
    static constexpr auto Address = "CoinScatter";

    /// Completes when the last token has left, `delay` real seconds after the one before. `onFinished` runs exactly
    /// `amount` times: as each token lands, or at once for those that have no target, are lost or never leave.
    Task<> SetUp(std::string resourceRef, float delay, Vec2 position, int amount, Ref<Object> target, Action onSpawned,
                 Action onFinished);

    void OnDisable() override { FinishUnreleased(); }

private:
    void FinishUnreleased();

    int unreleased = 0;
    Action finished;
};
