#pragma once

#include "Engine/UI/Input.h"

namespace Engine {

/// Lets the finger and the wheel slide a child, its content, behind its own rectangle. The content glides on after a
/// flick and springs back from beyond its ends.
class ScrollView final : public PointerHandler {
public:
    Ref<Object> content;  ///< Anchored and pivoted at the top left; this view sets its position.
    bool horizontal = false;
    bool vertical = true;

    /// From 0, with the content's left or bottom edge at the view's, to 1, with its right or top edge there.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void BeginDrag();
    void EndDrag() { isDragged = false; }
    void ScrollByWheel(float notches);

    void OnEnable() override { Root().clipsChildren = true; }
    void OnDisable() override { isDragged = false; }
    void OnPointerEnter() override { velocity = {}; }
    void OnLateUpdate() override;

private:
    /// How far the content can move on each axis.
    Vec2 Range() const;
    Vec2 Clamped(Vec2 position) const;
    Vec2 LocalFinger() const;

    Vec2 velocity;
    Vec2 grabOffset;  ///< From the finger to the content.
    bool isDragged = false;
};

}  // namespace Engine
