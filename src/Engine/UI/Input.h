#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Visual.h"
#include "Platform/Display.h"

namespace Engine {

/// Takes the taps in its object's rectangle, on a canvas. By itself it only keeps them from what lies behind.
class PointerHandler : public Visual {
public:
    /// The finger came down on this.
    virtual void OnPointerEnter() {}
    /// The finger that came down on this left it, or began to scroll.
    virtual void OnPointerExit() {}
    /// The finger came up again without having left.
    virtual void OnPointerClick() {}
};

/// Takes taps on the board, where no screen took them. Of the areas under the finger the highest priority wins, and
/// among equals the nearest. Board objects have no rectangle, so give it a radius or a size.
class TapArea final : public Component {
public:
    TapArea(int tapPriority, float circleRadius) : priority(tapPriority), radius(circleRadius) {}
    TapArea(int tapPriority, Vec2 boxSize) : priority(tapPriority), size(boxSize) {}

    int priority;
    float radius = 0;  ///< In its object's units, like `size`.
    Vec2 size;

    Event<> onPress;
    Event<> onDrag;     ///< Each frame while the press that began here is held, wherever the finger is.
    Event<> onRelease;  ///< When that press ends.
    Event<> onEnter;    ///< The finger came down on this or slid onto it.
    Event<> onOver;     ///< Each frame while the finger is down on this.
    Event<> onExit;

    bool Contains(Vec2 world) const;
    void OnEnable() override;
};

/// The one finger, the keys, and what the system says about the app.
class Input {
public:
    static inline Event<Vec2> onFingerDown;  ///< With the screen point, before whatever it hits hears of it.
    static inline Event<> onBack;
    static inline Event<const Platform::InputEvent&> onTyping;
    static inline Event<bool> onAppPause;
    static inline Event<> onLowMemory;

    /// In pixels from the bottom left; where the finger was last, while it is up.
    static Vec2 ScreenPosition();
    static Vec2 WorldPosition();
    static bool IsDown();
    /// True for the one frame in which it happened.
    static bool WentDown();
    static bool WentUp();
    /// Whether the current or last press landed on a screen element, not on the board, or a screen came up under it.
    static bool IsPressOnScreen();

    /// The frontmost screen element that takes a tap at that point.
    static PointerHandler* HandlerAt(Vec2 world);
    static TapArea* TapAreaAt(Vec2 world);

    /// For the frame loop.
    static void Dispatch(const std::vector<Platform::InputEvent>& events);
};

}  // namespace Engine
