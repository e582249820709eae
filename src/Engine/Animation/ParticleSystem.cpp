/*
 * Simulates and draws short-lived particles. Play emits the burst and opens the steady flow;
 * OnUpdate then emits what is due, moves and ages the particles and removes the expired ones, and
 * Draw places the rest. Positions are kept in the object's own space, so particles in flight
 * follow it when it moves.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {

float Pick(ParticleSystem::Range range) {
    return EffectRandom().Range(range.min, range.max);
}

template <class T>
T Pick(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[EffectRandom().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Play() {
    isEmitting = settings.perSecond > 0;
    emittedFor = 0;
    for (int count = 0; count < settings.burst; ++count) {
        Emit();
    }
}

void ParticleSystem::Emit() {
    particles.push_back({.sprite = Pick(settings.sprites),
                         .color = Pick(settings.colors),
                         .position = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                         .velocity = Vec2{Pick(settings.speed), 0}.Rotated(Pick(settings.degrees)),
                         .size = Pick(settings.size),
                         .rotation = settings.spin.min == settings.spin.max ? 0 : Pick({0, 360}),
                         .spin = Pick(settings.spin),
                         .life = Pick(settings.life)});
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) {
        return;
    }
    // Caps the step, so that a long frame neither flings particles away nor emits a flood: at 50
    // per second, a two-second stall emits about 5, not 100.
    const float seconds = std::min(Time::Delta(settings.clock), 0.1f);
    if (isEmitting) {
        // The fraction carries over between frames: 30 per second at 0.025 s adds 0.75, so the
        // first frame emits none and the second, at 1.5, emits one and keeps 0.5.
        for (owed += settings.perSecond * seconds; owed >= 1; --owed) {
            Emit();
        }
        emittedFor += seconds;
        isEmitting = settings.seconds <= 0 || emittedFor < settings.seconds;
    }
    // The exponential makes drag independent of the frame rate: two steps of 0.05 s slow a
    // particle by the same factor as one of 0.1 s.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - Vec2{0, settings.gravity * seconds}) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine toWorld = Root().WorldMatrix();
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        const float width = particle.size * settings.sizeOverLife(progress);
        const Color tint = particle.color.WithAlpha(particle.color.a * color.a * settings.alphaOverLife(progress));
        painter.SetTransform(toWorld * Affine::Of(particle.position, particle.rotation, {1, 1}));
        // The size sets the width and the height keeps the sprite's proportions: a 40 by 20 sprite
        // at width 10 is drawn 10 by 5.
        painter.Quad(particle.sprite, Rect::Around({}, particle.sprite.Size() * (width / particle.sprite.Size().x)),
                     tint);
    }
}

}  // namespace Engine
