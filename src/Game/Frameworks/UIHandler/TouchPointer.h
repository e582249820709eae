#pragma once

#include "Engine/Animation/ParticleSystem.h"
#include "Game/Prelude.h"

/// A little sparkle under every touch and, outside levels, a click.
class TouchPointer final : public Component {
public:
    static inline bool ACTIVE = true;

    void Layout();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(Vec2 screenPoint);

    Ref<Engine::ParticleSystem> ps;
    bool playSFX = true;
};
