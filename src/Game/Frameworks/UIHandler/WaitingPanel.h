#pragma once

#include "Engine/UI/Image.h"
#include "Game/Prelude.h"

/// Blocks the screen while the game waits for an answer from outside. All requests share the one overlay.
class WaitingPanel final : public Component {
public:
    static constexpr auto Address = "WaitingCanvas";

    static inline Ref<WaitingPanel> Instance;

    /// A close button appears after `timeout` seconds of real time. `onShown` runs even if a `Hide` came first.
    static void Show(Action onShown, float backGroundAlpha, int timeout);
    /// Gives none when a `Hide` came while the overlay was being made.
    static Task<Ref<WaitingPanel>> ShowAsync(float backGroundAlpha, int timeout);
    static void Hide();

    void Layout();
    void SetUp(float backGroundAlpha, int timeout);
    void Active() { Root().SetActive(true); }
    void Deactive() { Root().Destroy(); }
    void ShowClose() { closeBtn->SetActive(true); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static Task<> Create();

    Ref<Object> closeBtn;
    Ref<Engine::Image> backGroundImg;
    Timer closeOffer{*this};
};
