/*
 * Runs a panel's clips side by side and calls back once they are done. The fade clip samples one
 * curve forwards to show and backwards to hide.
 */
#include "Game/Frameworks/UIHandler/UIAnimation.h"

Task<> FadeUIAnimation::Show(Ref<Object> source, CancellationToken cancellation) const {
    // Hidden first, so that the object does not flash at its old alpha in the frame before the
    // fade starts.
    source->alpha = 0;
    co_await NextFrame(cancellation);
    co_await Fade(source, false, cancellation);
}

Task<> FadeUIAnimation::Hide(Ref<Object> source, CancellationToken cancellation) const {
    return Fade(source, true, cancellation);
}

Task<> FadeUIAnimation::Fade(Ref<Object> source, bool isBackwards, CancellationToken cancellation) const {
    const float length = fadeCurve.Duration();
    for (float elapsed = 0;; elapsed += Time::FixedStep()) {
        if (!source) {
            // Ends as cancelled, not as finished, when the object is destroyed during the fade.
            throw Engine::Cancelled{};
        }
        source->alpha = fadeCurve(isBackwards ? length - elapsed : elapsed);
        // Tested after the sample, so the last one lies past the end: a length of 1 with steps of
        // 0.3 samples 0, 0.3, 0.6, 0.9 and 1.2. Backwards, that last sample is at -0.2.
        if (elapsed > length) {
            co_return;
        }
        co_await NextFixedStep(cancellation);
    }
}

void UIPanelAnimationHandler::Show(Action onShown, CancellationToken cancellation) {
    Play(&UIAnimationClip::Show, std::move(onShown), std::move(cancellation)).Forget();
}

void UIPanelAnimationHandler::Hide(Action onClosed, CancellationToken cancellation) {
    Play(&UIAnimationClip::Hide, std::move(onClosed), std::move(cancellation)).Forget();
}

Task<> UIPanelAnimationHandler::Play(decltype(&UIAnimationClip::Show) direction, Action onDone,
                                     CancellationToken cancellation) {
    std::vector<Task<>> running;
    for (const auto& clip : clips) {
        // Each clip gets its own copy of the token, so one cancellation reaches them all.
        running.push_back(((*clip).*direction)(Root(), cancellation));
    }
    co_await WhenAll(std::move(running));
    Invoke(onDone);
}
