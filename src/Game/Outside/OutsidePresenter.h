#pragma once

#include "Game/Prelude.h"
#include "Platform/Presenter.h"

/// Shows the stand-ins' advertisements and sheets over the game. It lives for the whole run.
class OutsidePresenter final : public Component, public Platform::Presenter {
public:
    void Play(const Platform::FullScreenAd& ad, std::function<void(bool)> onClosed) override;
    void Ask(const Platform::Sheet& sheet, std::function<void(bool)> onAnswered) override;
    void SetBanner(const std::optional<Platform::Poster>& poster) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Holds game time, sound and the level until the last of these guards has gone.
    ScopeGuard PauseGame();

    Ref<Object> banner;
    int pauses = 0;
    float timeScaleBeforePause = 1;
};
