/*
 * Computes the normalized scroll position that centres a point, then applies it at once, over a
 * timed tween, or in steps per frame. An item is first reduced to a point in the content's units,
 * so one calculation serves both. The moving variants fix their target when the movement starts,
 * so content that changes size meanwhile is not followed.
 */
#include "Game/Frameworks/UIHandler/ScrollViewFocusFunctions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/LayoutGroup.h"

namespace ScrollViewFocusFunctions {
namespace {
using Engine::ScrollView;

/// In normalized units: a move that is this near its target jumps the rest.
constexpr float SnapDistance = 0.05f;

/// Rows that were added in this frame have no place yet.
void LayOut(const ScrollView& scrollView) {
    if (auto* group = scrollView.content->Get<Engine::LayoutGroup>()) {
        group->Rebuild();
    }
}

Task<> LerpToScrollPosition(Ref<ScrollView> scrollView, Vec2 target, float speed, CancellationToken cancellation) {
    // The start is captured once, and each tick blends from it, so scrolling by other means during
    // the glide is overwritten.
    const auto apply = [scrollView, target, initial = scrollView->NormalizedPosition()](float t) {
        if (!scrollView) {
            // The view can be destroyed in mid-glide. Throwing ends the tween as cancelled instead
            // of touching a dead object.
            throw Engine::Cancelled{};
        }
        scrollView->SetNormalizedPosition(Lerp(initial, target, Engine::Ease::Out(t)));
    };
    // The speed is a rate, so it must be above zero: 2 gives half a second.
    return Engine::Tween(1 / speed, apply, std::move(cancellation));
}

}  // namespace

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    LayOut(scrollView);
    const Vec2 view = scrollView.Root().Size();
    const Vec2 scale = scrollView.content->localScale;
    // The distance the content can travel on each axis. It is zero or negative when the content
    // fits into the view.
    const Vec2 excess = scrollView.content->Size() * scale - view;
    // Where the view's lower left edge must lie for the point to be in the middle. With a view of
    // 400 and content of 1000 at scale 1, point 500 gives 300 of an excess of 600, so 0.5; point
    // 100 gives -100, which is clamped to 0.
    const Vec2 offset = focusPoint * scale - view / 2;
    const Vec2 current = scrollView.NormalizedPosition();
    // An axis that is locked or has nothing to scroll keeps its position, which also avoids a
    // division by zero.
    return {scrollView.horizontal && excess.x > 0 ? Engine::Clamp01(offset.x / excess.x) : current.x,
            scrollView.vertical && excess.y > 0 ? Engine::Clamp01(offset.y / excess.y) : current.y};
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Object& item) {
    // Must come before the item's bounds are read, or they would describe its place before the
    // rebuild.
    LayOut(scrollView);
    const Object& content = *scrollView.content;
    // Takes the item's centre from world space into the content's own space, then subtracts the
    // rectangle's minimum so that the result counts from the bottom left corner wherever the pivot
    // is.
    return CalculateFocusedScrollPosition(scrollView, content.WorldMatrix().Inverse() * item.WorldBounds().Centre() -
                                                          content.LocalRect().min);
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ScrollView& scrollView, const Object& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Task<> FocusAtPointCoroutine(ScrollView& scrollView, Vec2 focusPoint, float speed, CancellationToken cancellation) {
    return LerpToScrollPosition(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed,
                                std::move(cancellation));
}

Task<> FocusOnItemCoroutine(Ref<ScrollView> scrollView, Ref<Object> item, float speed, float delay,
                            CancellationToken cancellation) {
    co_await Delay(delay, cancellation);
    // Either object may have gone during the delay. The target is computed only now, so it
    // reflects the layout after the wait.
    if (scrollView && item) {
        co_await LerpToScrollPosition(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed,
                                      cancellation);
    }
}

Task<> MoveToItemCoroutine(Ref<ScrollView> scrollView, Ref<Object> item, float speed, CancellationToken cancellation) {
    // Both objects must be alive on entry. The item is not needed after this line.
    const Vec2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    // From 0 to 0.5 at speed 0.12, four frames reach 0.48; the remaining 0.02 is within the snap
    // distance, so the loop ends and the target is set directly.
    while (scrollView && Distance(scrollView->NormalizedPosition(), target) > SnapDistance) {
        scrollView->SetNormalizedPosition(MoveTowards(scrollView->NormalizedPosition(), target, speed));
        co_await NextFrame(cancellation);
    }
    if (scrollView) {
        scrollView->SetNormalizedPosition(target);
    }
}

}  // namespace ScrollViewFocusFunctions
