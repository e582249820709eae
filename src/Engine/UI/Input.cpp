/*
 * Turns platform events into the state of one finger and calls what it touches. `Dispatch` clears
 * the one-frame flags, handles the events in order, then sends the calls that come every frame. A
 * press goes to the frontmost `PointerHandler` or, where there is none, to the best `TapArea`, and
 * stays with that side until release unless `YieldToScreen` takes it from the board. Listeners can
 * stop or remove components at any point, so targets are kept as `Ref` and go through `IfRunning`
 * just before they are called.
 */
#include "Engine/UI/Input.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"

#include <ranges>

namespace Engine {
namespace {
using Kind = Platform::InputEvent::Kind;

/// In canvas units: a finger that has moved further is scrolling, not tapping.
constexpr float DragThreshold = 24;

// `position` and `isOnScreen` outlast the press; `wentDown` and `wentUp` last until the next
// `Dispatch` and are both true when a whole tap falls into one batch. An empty `pressedHandler`
// during a press on the screen means that its release will click nothing.
struct Finger {
    Vec2 position;
    Vec2 pressedAt;
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    bool isOnScreen = false;
    bool isScrolling = false;
    Ref<PointerHandler> pressedHandler;
    Ref<ScrollView> scrollView;
    Ref<TapArea> pressedArea;
    Ref<TapArea> areaUnder;
};

Finger finger;
std::vector<Ref<TapArea>> tapAreas;
bool isAppPaused = false;

template <class T>
T* IfRunning(const Ref<T>& component) {
    return component && component->IsRunning() ? component.Get() : nullptr;
}

void SlideOnto(TapArea* area) {
    if (finger.areaUnder == area) {
        return;
    }
    // `areaUnder` is replaced before `onExit` runs, and read again afterwards, since that listener
    // may have stopped the area being entered.
    if (TapArea* left = IfRunning(std::exchange(finger.areaUnder, area))) {
        left->onExit();
    }
    if (TapArea* entered = IfRunning(finger.areaUnder)) {
        entered->onEnter();
    }
}

/// A press that began on the board stays the board's only while no screen element has come up where it began. Once one
/// has, the board hears nothing more of the press, not even its end, and it counts as the screen's. A finger that only
/// slides onto a button keeps its press.
void YieldToScreen() {
    if (!finger.isDown || finger.isOnScreen || !Input::HandlerAt(Camera::ScreenToWorld(finger.pressedAt))) {
        return;
    }
    finger.isOnScreen = true;
    // Emptied first, so `Release` finds no area to call `onRelease` on. The area under the finger
    // still gets its `onExit`.
    finger.pressedArea = {};
    SlideOnto(nullptr);
}

void Press() {
    finger.isDown = finger.wentDown = true;
    finger.pressedAt = finger.position;
    // The press belongs to what lay under the finger as it came down, even when a listener closes that screen at once:
    // the board behind it hears nothing.
    PointerHandler* handler = Input::HandlerAt(Input::WorldPosition());
    finger.isOnScreen = handler != nullptr;
    finger.pressedHandler = handler;
    finger.scrollView = handler ? handler->Root().GetInParents<ScrollView>() : nullptr;
    finger.pressedArea = handler ? nullptr : Input::TapAreaAt(Input::WorldPosition());
    Input::onFingerDown(finger.position);
    // Looked up again because the `onFingerDown` listeners may have stopped the handler.
    // `pressedArea` is empty in that case, so nobody takes the press.
    if (PointerHandler* pressed = IfRunning(finger.pressedHandler)) {
        pressed->OnPointerEnter();
    } else if (TapArea* area = IfRunning(finger.pressedArea)) {
        area->onPress();
        SlideOnto(area);
    }
}

void Move() {
    if (!finger.isDown) {
        return;
    }
    YieldToScreen();
    if (!finger.isOnScreen) {
        return SlideOnto(Input::TapAreaAt(Input::WorldPosition()));
    }
    // The threshold is turned into pixels: on a screen 2160 wide the scale is 2, so scrolling
    // begins beyond 48 pixels.
    if (finger.scrollView && !finger.isScrolling &&
        Distance(finger.position, finger.pressedAt) > DragThreshold * Canvas::ScaleFactor()) {
        finger.isScrolling = true;
        finger.scrollView->BeginDrag();
    }
    // The pressed element may have shrunk under the finger, so one that has hardly moved is still on it.
    const bool hasMoved = Distance(finger.position, finger.pressedAt) > DragThreshold * Canvas::ScaleFactor();
    if (finger.isScrolling || (hasMoved && finger.pressedHandler != Input::HandlerAt(Input::WorldPosition()))) {
        // Emptying the handler makes leaving final: a finger that slides back gets no click, and
        // `OnPointerExit` is not repeated.
        if (PointerHandler* left = IfRunning(std::exchange(finger.pressedHandler, {}))) {
            left->OnPointerExit();
        }
    }
}

void Release() {
    if (!finger.isDown) {
        return;
    }
    // The release point counts as a last move, so a finger lifted elsewhere leaves the element
    // instead of clicking it. This has to come before `isDown` is cleared, or `Move` would return
    // at once.
    Move();
    finger.isDown = false;
    finger.wentUp = true;
    if (std::exchange(finger.isScrolling, false) && finger.scrollView) {
        finger.scrollView->EndDrag();
    }
    if (PointerHandler* handler = IfRunning(std::exchange(finger.pressedHandler, {}))) {
        handler->OnPointerClick();
    }
    // The area where the press began hears its end even if the finger has slid elsewhere; `onExit`
    // follows for the area now under it.
    if (TapArea* area = IfRunning(std::exchange(finger.pressedArea, {}))) {
        area->onRelease();
    }
    SlideOnto(nullptr);
}

void Scroll(Vec2 screenPoint, float notches) {
    const PointerHandler* handler = Input::HandlerAt(Camera::ScreenToWorld(screenPoint));
    if (ScrollView* view = handler ? handler->Root().GetInParents<ScrollView>() : nullptr) {
        view->ScrollByWheel(notches);
    }
}

void Handle(const Platform::InputEvent& event) {
    // Events give shares of the screen with y counted from the top: (0.5, 0.25) on a screen of
    // 1000 by 2000 becomes (500, 1500).
    const Vec2 point = Vec2{event.x, 1 - event.y} * ScreenSize();
    if (event.kind == Kind::Press || (finger.isDown && (event.kind == Kind::Move || event.kind == Kind::Release))) {
        finger.position = point;
    }
    switch (event.kind) {
        case Kind::Press:
            // A press outside the screen leaves `isDown` as it was, so without an earlier press
            // the moves and the release that follow do nothing.
            if (Rect{{}, ScreenSize()}.Contains(point)) {
                Press();
            }
            break;
        case Kind::Move: return Move();
        case Kind::Release: return Release();
        case Kind::Wheel: return Scroll(point, event.wheelNotches);
        case Kind::Back: return Input::onBack();
        case Kind::Text:
        case Kind::Backspace:
        case Kind::Submit: return Input::onTyping(event);
        case Kind::Pause:
        case Kind::Resume:
            // Only a change is announced: two pauses in a row call `onAppPause` once.
            if (const bool paused = event.kind == Kind::Pause; std::exchange(isAppPaused, paused) != paused) {
                Input::onAppPause(paused);
            }
            break;
        case Kind::LowMemory: return Input::onLowMemory();
        case Kind::Quit: break;
    }
}

}  // namespace

bool TapArea::Contains(Vec2 world) const {
    // Testing in the object's own units lets the area turn and scale with its object. A positive
    // radius takes precedence over the box.
    const Vec2 local = Root().WorldMatrix().Inverse() * world;
    return radius > 0 ? local.Length() <= radius : Rect::Around({}, size).Contains(local);
}

void TapArea::OnEnable() {
    // Removing the area before adding it keeps a second enabling from listing it twice, and clears
    // out references that have gone empty. Disabled areas stay listed and are passed over by
    // `TapAreaAt`.
    std::erase_if(tapAreas, [this](const Ref<TapArea>& area) { return !area || area == this; });
    tapAreas.emplace_back(this);
}

Vec2 Input::ScreenPosition() {
    return finger.position;
}

Vec2 Input::WorldPosition() {
    return Camera::ScreenToWorld(finger.position);
}

bool Input::IsDown() {
    return finger.isDown;
}

bool Input::WentDown() {
    return finger.wentDown;
}

bool Input::WentUp() {
    return finger.wentUp;
}

bool Input::IsPressOnScreen() {
    return finger.isOnScreen;
}

PointerHandler* Input::HandlerAt(Vec2 world) {
    const std::vector<Placed> visuals = CollectVisuals();
    // The list is searched from its end, where the frontmost visuals are.
    const auto front = std::find_if(visuals.rbegin(), visuals.rend(), [world](const Placed& placed) {
        return placed.takesTaps && dynamic_cast<PointerHandler*>(placed.visual) && placed.Contains(world);
    });
    return front == visuals.rend() ? nullptr : static_cast<PointerHandler*>(front->visual);
}

TapArea* Input::TapAreaAt(Vec2 world) {
    const auto rank = [world](const TapArea& area) {
        // Pairs compare priority first, so priority 1 at distance 30 beats priority 0 at distance
        // 5. Between equals -5 is greater than -30, so the nearer wins; on a full tie the area
        // listed earlier stays.
        return std::pair{area.priority, -Distance(area.Root().Position(), world)};
    };
    TapArea* best = nullptr;
    for (const Ref<TapArea>& area : tapAreas) {
        if (IfRunning(area) && area->Contains(world) && (!best || rank(*area) > rank(*best))) {
            best = area.Get();
        }
    }
    return best;
}

void Input::Dispatch(const std::vector<Platform::InputEvent>& events) {
    finger.wentDown = finger.wentUp = false;
    for (const Platform::InputEvent& event : events) {
        Guarded([&] { Handle(event); });
    }
    Guarded([] {
        // Checked here as well as in `Move`, because a screen can come up under a finger that
        // rests. A tap that began and ended in this batch gets neither `onDrag` nor `onOver`, as
        // `Release` has emptied both references.
        YieldToScreen();
        if (TapArea* area = IfRunning(finger.pressedArea)) {
            area->onDrag();
        }
        if (TapArea* area = IfRunning(finger.areaUnder)) {
            area->onOver();
        }
    });
}

}  // namespace Engine
