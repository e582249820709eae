/*
 * Fades and scales an item frame by frame. Open and FadeOut share one cancellation source, so
 * starting one cuts the other short, and disabling the object stops either and restores full size
 * and alpha. The two flags keep a fade from being started again while it runs.
 */
#include "Game/Frameworks/UIHandler/PanelFadeAnimation.h"

namespace {
constexpr int Steps = 10;
constexpr float ScaleSwing = 0.05f;

float Progress(int step) {
    // A quarter of a sine wave, fast at first and slow at the end: step 0 gives 0, step 5 about
    // 0.71, step 10 gives 1.
    return std::sin(Engine::Pi / 2 * static_cast<float>(step) / Steps);
}

void Apply(Object& object, float shown) {
    object.alpha = shown;
    // The scale runs from 0.95 at shown 0 to 1 at shown 1.
    object.localScale = Vec2::All(1 - ScaleSwing * (1 - shown));
}

}  // namespace

void PanelFadeAnimation::Show() {
    Root().SetActive(true);
    Open().Forget();
}

Task<> PanelFadeAnimation::Open() {
    if (isOpenning || !Root().IsActive()) {
        co_return;
    }
    const CancellationToken token = running.Restart();
    isOpenning = true;
    isClosing = false;
    // It stays out of sight for the frame in which its list makes room for it.
    Apply(Root(), 0);
    for (int step = 0; step <= Steps; ++step) {
        co_await NextFrame(token);
        Apply(Root(), Progress(step));
    }
    isOpenning = false;
}

void PanelFadeAnimation::Close(Action onClosed) {
    if (!Root().IsActiveSelf() || isClosing) {
        return;
    }
    if (Root().IsActive()) {
        return FadeOut(std::move(onClosed)).Forget();
    }
    // The object is on but a parent is off, so no fade would be seen and the close completes at
    // once.
    Root().SetActive(false);
    Invoke(onClosed);
}

Task<> PanelFadeAnimation::FadeOut(Action onClosed) {
    const CancellationToken token = running.Restart();
    isOpenning = false;
    isClosing = true;
    // Starting from the present alpha avoids a jump when an opening is interrupted: from 0.5, step
    // 5 gives about 0.15.
    const float shown = Root().alpha;
    for (int step = 0; step < Steps; ++step) {
        Apply(Root(), shown * (1 - Progress(step)));
        co_await NextFrame(token);
    }
    isClosing = false;
    Invoke(onClosed);
}

void PanelFadeAnimation::Clear() {
    Apply(Root(), 1);
}

void PanelFadeAnimation::OnDisable() {
    running.Cancel();
    // A cancelled fade never reaches its own reset, and a flag left set would make the next Open
    // or Close return early.
    isOpenning = isClosing = false;
    Clear();
}
