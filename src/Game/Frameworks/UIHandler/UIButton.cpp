#include "Game/Frameworks/UIHandler/UIButton.h"

#include "Game/Frameworks/UIHandler/Panel.h"

namespace UIHandler {
namespace {
constexpr int PressFrames = 8;
constexpr float PressStepRadians = Engine::Pi / 15;
constexpr float PressDepth = 1.0f / 20;
constexpr float ClickSwing = 1.0f / 40;
}  // namespace

void UIButton::SetInteract(bool active) {
    using enum UI::StateHandler::StatusState;
    canInteract = active;
    CollectStateHandlers();
    for (const Ref<UI::StateHandler>& view : *uiStateHandlers) {
        if (view) {
            view->SetState(active ? Current : Lock);
        }
    }
}

void UIButton::CollectStateHandlers() {
    if (!uiStateHandlers) {
        const std::vector<UI::StateHandler*> views = Root().GetAllInChildren<UI::StateHandler>(false);
        uiStateHandlers.emplace(views.begin(), views.end());
    }
}

void UIButton::OnStart() {
    CollectStateHandlers();
    defaultScale = Root().localScale;
}

void UIButton::OnUpdate() {
    const bool isIdle = !isEnter && !isClick;
    if (highLightCurve.KeyCount() > 1 && canInteract && useHighLight) {
        if (isIdle) {
            // Held to steps of a quarter of a percent, a third of a pixel at the ends of the widest button, so that a
            // pulse has the screen drawn again only when it shows.
            constexpr float ScaleStep = 0.0025f;
            const float scale =
                highLightCurve(static_cast<float>(std::fmod(Time::Now(Clock::Unscaled), highLightCurve.Duration())));
            SetScale(std::round(scale / ScaleStep) * ScaleStep, 0);
            isPulsing = true;
        }
    } else if (isIdle && std::exchange(isPulsing, false)) {
        SetScale(1, 0);
    }
}

void UIButton::OnDisable() {
    isEnter = isClick = false;
}

bool UIButton::IsScreenReady() const {
    const UI::Panel* screen = Root().GetInParents<UI::Panel>();
    return !screen || screen->AcceptsTaps();
}

void UIButton::OnPointerEnter() {
    isPressRefused = !IsScreenReady();
    if (isClick || !canInteract || isPressRefused) {
        return;
    }
    isEnter = true;
    onEntered();
    AnimatePress(true).Forget();
}

void UIButton::OnPointerExit() {
    if (isClick || !canInteract || isPressRefused) {
        return;
    }
    isEnter = false;
    onReleased();
    AnimatePress(false).Forget();
}

void UIButton::OnPointerClick() {
    // A finger that came down as the screen opened was meant for what lay there before: the tap lands on nothing.
    if (std::exchange(isPressRefused, false)) {
        return;
    }
    if (!canInteract) {
        return onClickFailed();
    }
    // The finger is gone either way, so a click that comes too soon lets the button up again.
    if (isClick || IsCoolingDown()) {
        return OnPointerExit();
    }
    triggerTime = Time::Now();
    isEnter = false;
    AnimateClick().Forget();
}

Task<> UIButton::AnimateClick() {
    const CancellationToken token = WhileEnabled();
    ScopeGuard clicking = ScopeGuard::Raise(isClick);
    onStartClick();
    for (int step = 0; step < ClickFrames && !token.IsCancelled(); ++step) {
        SetScale(1, std::sin(2 * Engine::Pi * step / ClickFrames) * ClickSwing);
        co_await NextFrame(token);
    }
    if (token.IsCancelled()) {
        co_return;
    }
    SetScale(1, 0);
    clicking.Release();
    onClick();
}

Task<> UIButton::AnimatePress(bool isPressed) {
    const CancellationToken token = WhileEnabled();
    for (int step = 0; step < PressFrames && isEnter == isPressed && !isClick && !token.IsCancelled(); ++step) {
        const float progress = std::sin(PressStepRadians * step);
        SetScale(1, -PressDepth * (isPressed ? progress : 1 - progress));
        co_await NextFrame(token);
    }
}

void UIButton::SetScale(float base, float swing) {
    Root().localScale = defaultScale * Vec2{base + xRatio * swing, base + yRatio * swing};
}

}  // namespace UIHandler
