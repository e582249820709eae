#pragma once

#include "Engine/UI/ScrollView.h"
#include "Game/Prelude.h"

/// Brings a point or an item of a scroll view to the middle of the view. A focus point is in the content's units,
/// from its bottom left corner. The moves run in real time and end with the view, or with `cancellation`.
namespace ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const Engine::ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const Engine::ScrollView& scrollView, const Object& item);
void FocusAtPoint(Engine::ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(Engine::ScrollView& scrollView, const Object& item);

/// These two glide for 1 / `speed` seconds and slow down towards the end.
Task<> FocusAtPointCoroutine(Engine::ScrollView& scrollView, Vec2 focusPoint, float speed,
                             CancellationToken cancellation = {});
Task<> FocusOnItemCoroutine(Ref<Engine::ScrollView> scrollView, Ref<Object> item, float speed, float delay,
                            CancellationToken cancellation = {});
/// Moves by `speed` of the whole range each frame.
Task<> MoveToItemCoroutine(Ref<Engine::ScrollView> scrollView, Ref<Object> item, float speed,
                           CancellationToken cancellation = {});

}  // namespace ScrollViewFocusFunctions
