/*
 * Plays short effects on pooled objects. `Play` asks the spawner for a copy, places and starts it,
 * and ties it to a target if there is one; each update then moves it along and switches it off
 * once `IsUsing` is false. Switching off runs `OnDisable`, which drops the target and restores the
 * scale before the copy is used again.
 */
#include "Game/Frameworks/Pool/Effect.h"

#include "Game/Frameworks/Pool/GameObjectSpawner.h"

namespace Game::Effect {

EffectAbstract& EffectAbstract::SetParent(Object& target) {
    // Only the first call records the scale, so a later one can't mistake a changed scale for the
    // default.
    defaultScale = defaultScale.value_or(Root().localScale);
    offset = Root().Position() - target.Position();
    followedTarget = target;
    return *this;
}

EffectAbstract& EffectAbstract::SetRotation(float degrees) {
    Root().localRotation = degrees;
    return *this;
}

void EffectAbstract::ClearParent() {
    if (std::exchange(followedTarget, {})) {
        Root().localScale = *defaultScale;
    }
}

void EffectAbstract::OnUpdate() {
    if (followedTarget) {
        Root().SetPosition(followedTarget->Position() + offset);
    }
    if (!IsUsing()) {
        Deactive();
    }
}

void Play(const std::string& address, Vec2 position, Ref<Object> follow) {
    if (address.empty()) {
        return;
    }
    // Measured now because the copy arrives later. With the target at x 10 and the effect at 12,
    // the offset is 2; if the target has moved to 15 by then, the effect starts at 17.
    const Vec2 offset = follow ? position - follow->Position() : Vec2{};
    Pool::GameObjectSpawner::Instance->Get(address, [=](Pool::PoolObject& copy) {
        EffectAbstract& effect =
            copy.Root().Require<EffectAbstract>().Active(follow ? follow->Position() + offset : position);
        if (follow) {
            // Comes after `Active`, since `SetParent` takes its offset from where the effect
            // already stands.
            effect.SetParent(*follow);
        }
    });
}

void Register(const std::string& address, int order, Engine::ParticleSystem::Settings particles,
              std::vector<AudioClip> clips, float volume) {
    Assets::RegisterTemplate(address, [=](Object& root) {
        root.SetActive(false);
        root.sortingGroup = order;
        auto& effect = root.Add<NormalEffect>();
        effect.ps = root.Add<Engine::ParticleSystem>(particles);
        effect.clip = clips;
        effect.soundVol = volume;
    });
}

}  // namespace Game::Effect

void NormalEffect::Active() {
    Root().SetActive(true);
    if (ps) {
        ps->Play();
    }
    Sound::Controller::PlayAnyOf(clip, soundVol);
}

Game::Effect::EffectAbstract& NormalEffect::Active(Vec2 pos) {
    Root().SetPosition(pos);
    Active();
    return *this;
}

void NormalEffect::Stop() {
    if (ps) {
        ps->Stop();
    }
}

Game::Effect::EffectAbstract& KeyItemEffect::Active(Engine::Sprite sprite) {
    sr->sprite = std::move(sprite);
    return *this;
}
