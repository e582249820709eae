#include "Game/Puzzle/Board/BlockCollisionHandler.h"

#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Sound/Sound.h"

namespace {
constexpr float VolumeAtThreshold = 1.0f / 15;
constexpr float MinVolume = 0.05f;
constexpr float MaxVolume = 0.4f;
}  // namespace

void BlockCollisionHandler::OnCreate() {
    Root().Require<Engine::Collider>().onCollisionEnter.Add(this, &BlockCollisionHandler::OnCollision);
}

void BlockCollisionHandler::OnCollision(const Engine::Collision& collision) {
    if (collision.relativeSpeed < threshold) {
        return;
    }
    Game::Effect::Play(ImpactEffect, collision.point);
    Sound::Controller::PlayAnyOf(
        impactSFXs, std::clamp(collision.relativeSpeed / threshold * VolumeAtThreshold, MinVolume, MaxVolume));
}
