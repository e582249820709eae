#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Prelude.h"

/// A way for a whole object to appear and disappear. It keeps no state, so one clip can serve many objects at once.
class UIAnimationClip : public Engine::Lifetime {
public:
    virtual Task<> Show(Ref<Object> source, CancellationToken cancellation) const = 0;
    virtual Task<> Hide(Ref<Object> source, CancellationToken cancellation) const = 0;
};

/// Fades along a curve, one physics step at a time, so it stands still while game time does.
class FadeUIAnimation final : public UIAnimationClip {
public:
    explicit FadeUIAnimation(Engine::Curve alphaOverSeconds) : fadeCurve(std::move(alphaOverSeconds)) {}

    Task<> Show(Ref<Object> source, CancellationToken cancellation) const override;
    Task<> Hide(Ref<Object> source, CancellationToken cancellation) const override;

private:
    Task<> Fade(Ref<Object> source, bool isBackwards, CancellationToken cancellation) const;

    Engine::Curve fadeCurve;
};

/// Plays its clips together on its own object. The completion action runs only when all of them finished.
class UIPanelAnimationHandler final : public Component {
public:
    std::vector<std::shared_ptr<const UIAnimationClip>> clips;

    void Show(Action onShown = {}, CancellationToken cancellation = {});
    void Hide(Action onClosed = {}, CancellationToken cancellation = {});

private:
    Task<> Play(decltype(&UIAnimationClip::Show) direction, Action onDone, CancellationToken cancellation);
};
