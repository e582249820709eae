#pragma once

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Sound/Sound.h"

namespace Game::Effect {

/// A pooled effect, which goes back to its pool by itself when it is over.
class EffectAbstract : public Component {
public:
    virtual void Active() { Root().SetActive(true); }
    virtual EffectAbstract& Active(Vec2 /*pos*/) { return *this; }
    virtual EffectAbstract& Active(Engine::Sprite) { return *this; }
    /// Keeps its present offset from `target` from now on, without becoming its child.
    virtual EffectAbstract& SetParent(Object& target);
    virtual EffectAbstract& SetRotation(float degrees);
    virtual bool IsUsing() const = 0;
    virtual void Stop() = 0;
    virtual void Deactive() { Root().SetActive(false); }
    void ClearParent();

    void OnUpdate() override;
    void OnDisable() override { ClearParent(); }

private:
    Ref<Object> followedTarget;
    Vec2 offset;
    std::optional<Vec2> defaultScale;
};

/// Plays the pooled effect at `address` at a world position, a frame from now; on `follow`, if that still exists.
/// An empty address plays nothing.
void Play(const std::string& address, Vec2 position, Ref<Object> follow = {});

/// Registers a `NormalEffect` of particles, in world units, and one of `clips`. It is drawn at the sorting order
/// `order`.
void Register(const std::string& address, int order, Engine::ParticleSystem::Settings particles,
              std::vector<AudioClip> clips = {}, float volume = 1);

}  // namespace Game::Effect

/// Particles and a sound.
class NormalEffect : public Game::Effect::EffectAbstract {
public:
    Ref<Engine::ParticleSystem> ps;
    std::vector<AudioClip> clip;
    float soundVol = 1;

    using EffectAbstract::Active;
    void Active() override;
    EffectAbstract& Active(Vec2 pos) override;
    bool IsUsing() const override { return ps && ps->IsPlaying(); }
    void Stop() override;
};

/// Also shows the picture of the key that it is about.
class KeyItemEffect final : public NormalEffect {
public:
    Ref<Engine::SpriteRenderer> sr;

    using NormalEffect::Active;
    EffectAbstract& Active(Engine::Sprite sprite) override;
};
