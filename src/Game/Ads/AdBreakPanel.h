#pragma once

#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

/// The count-down before an interstitial. It holds during a purchase or a reward, and a completed purchase ends it.
class AdBreakPanel final : public Component {
public:
    static constexpr auto Address = "AdBreakCanvas";
    static inline Ref<AdBreakPanel> Instance;

    /// Completes when the break is over. The screen stays until `Hide`.
    static Task<> Show();
    static void Hide();

    void Layout();
    /// `closed` runs once.
    void SetUp(Action closed);
    void Pause() { isPaused = true; }
    void Continue() { isPaused = false; }
    void OnClose();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { End(); }

private:
    void End() { Invoke(std::exchange(onClosed, {})); }
    /// The gift opens among the screens, which the break covers.
    void MakeWayForGift(bool isOpen);

    Ref<Engine::Label> timeText;
    Ref<Object> continueButton;
    Action onClosed;
    float remaining = 0;  ///< Seconds.
    bool isPaused = false;
    Timer closing{*this};
};
