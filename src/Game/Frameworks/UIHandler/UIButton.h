#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/UIHandler/StateHandler.h"

namespace UIHandler {

/// The game's button. It dips under the finger, wobbles when tapped, and only then raises `onClick`.
class UIButton final : public Engine::PointerHandler {
public:
    static constexpr int ClickFrames = 10;

    float xRatio = 1;  ///< How strongly it moves on each axis.
    float yRatio = 1;
    float coolDown = 1;            ///< Game time between two accepted clicks.
    Engine::Curve highLightCurve;  ///< Its scale over real time while idle, if this has more than one key.

    Event<> onClick;
    Event<> onStartClick;
    Event<> onClickFailed;  ///< A click while it is not interactable.
    Event<> onReleased;
    Event<> onEntered;

    bool CanInteract() const { return canInteract; }
    bool IsCoolingDown() const { return Time::Now() - triggerTime < coolDown; }
    /// Whether the screen it is on answers a finger that comes down now (`UI::Panel::AcceptsTaps`).
    bool IsScreenReady() const;
    /// Also switches the state views on and below it between `Current` and `Lock`.
    void SetInteract(bool active);
    void HighLight(bool active) { useHighLight = active; }

    template <class Owner, class Listener>
    void AddListenner(Owner* owner, Listener listener) {
        onClick.Add(owner, std::move(listener));
    }
    template <class Method>
    void RemoveListenner(const Engine::Lifetime* owner, Method method) {
        onClick.Remove(owner, method);
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

private:
    Task<> AnimateClick();
    Task<> AnimatePress(bool isPressed);
    void CollectStateHandlers();
    void SetScale(float base, float swing);

    std::optional<std::vector<Ref<UI::StateHandler>>> uiStateHandlers;
    Vec2 defaultScale{1, 1};
    double triggerTime = 0;
    bool canInteract = true;
    bool useHighLight = true;
    bool isPulsing = false;  ///< So that a pulse that is switched off comes to rest at the button's own size.
    bool isEnter = false;
    bool isClick = false;
    bool isPressRefused = false;  ///< The finger came down before its screen took taps.
};

}  // namespace UIHandler
