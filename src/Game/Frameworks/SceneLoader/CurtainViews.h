#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/UI/Image.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"

class AnimatorHandler;

namespace Game::Transitioner {

/// A coloured block that wipes in from the right and out to the left.
class Block final : public TransitionUI {
public:
    void Layout();
    Task<> Trigger(Color color, float fadeInDuration) override;
    Task<> Release(float fadeOutDuration) override;

private:
    void AnchorAt(Vec2 side);
    void Apply(float progress);

    Ref<Engine::Image> image;
    Engine::Curve fadeCurve;
    Engine::Curve moveCurve;
    CancellationSource running;
};

/// A coloured disc that swells from the middle and shrinks back.
class FadeBlock final : public TransitionUI {
public:
    void Layout();
    Task<> Trigger(Color color, float fadeInDuration) override;
    Task<> Release(float fadeOutDuration) override;

private:
    Ref<Engine::Image> backGroundImg;
    Engine::Curve curve;
    CancellationSource running;
};

/// The backdrop with the logo twirling in. It takes no colour and keeps its own pace.
class TwirlLogo final : public TransitionUI {
public:
    static constexpr auto DEACTIVE_EVENT = "Deactive";

    void Layout();
    void Init() override;
    Task<> Trigger(Color color, float fadeInDuration) override;
    Task<> Release(float fadeOutDuration) override;

private:
    Ref<AnimatorHandler> animator;
};

}  // namespace Game::Transitioner
