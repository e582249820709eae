#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Label.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

/// Keeps taps from the bolt under it. It cracks with each block that is collected, and at last breaks.
class IceBlock final : public SpecialObject {
public:
    static constexpr auto ShatterEffect = "IceShatterEffect";
    static constexpr auto DestroyEffect = "IceDestroyEffect";

    int Durable = 0;

    void Layout();
    Game::Level::PropertyData Properties() const override;
    void ApplyProperties(const Game::Level::PropertyData& properties) override;
    /// One hit.
    void Break();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::SpriteRenderer> picture;
    Ref<Engine::Label> hitsText;
    int currentHit = 0;
};
