#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Label.h"
#include "Game/Economy/Shaker.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

/// A count on a block that loses the level when it runs out, unless the block is collected first.
class Bomb : public SpecialObject {
public:
    static constexpr auto ExplosionEffect = "BombExplosionEffect";

    void Layout(Engine::Sprite picture);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

protected:
    /// Shows the count, and grows more urgent in its last third and its last sixth.
    void ShowCount(int left, int total);
    void Explode();
    /// For good: it stays where it is and never counts again.
    void Stop();
    virtual void Listen() = 0;

    Ref<Engine::Label> countText;

private:
    Ref<Engine::Animator> warning;
    Ref<Object> figure;
    Shaker shaker;
    bool isStopped = false;
};

/// Counts the player's moves. At zero it offers to be defused.
class MoveBomb final : public Bomb {
public:
    /// While the offer of one of them is open.
    static bool IsExploded();

    int Move = 0;

    Game::Level::PropertyData Properties() const override;
    void ApplyProperties(const Game::Level::PropertyData& properties) override;

private:
    void Listen() override;
    void OnPostAction();
    Task<> OfferResolve();

    int move = 0;  ///< Left.
};

/// Counts seconds of play, and goes off one second after it has shown 1.
class TimeBomb final : public Bomb {
public:
    int Time = 0;

    Game::Level::PropertyData Properties() const override;
    void ApplyProperties(const Game::Level::PropertyData& properties) override;
    /// Its round has begun, or its zone has opened.
    void StartTimer() { isTicking = true; }

    void OnUpdate() override;

private:
    void Listen() override;

    int time = 0;  ///< What the next tick shows.
    float sinceTick = 0;
    bool isTicking = false;
    bool isPaused = false;
};
