#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

/// Gives a knock and a puff of dust when the collider on its object hits something hard enough.
class BlockCollisionHandler final : public Component {
public:
    static constexpr auto ImpactEffect = "BlockImpactEffect";

    float threshold = 1;  ///< World units per second.
    std::vector<Engine::AudioClip> impactSFXs{"knock1", "knock2", "knock3"};

    void OnCreate() override;

private:
    void OnCollision(const Engine::Collision& collision);
};
