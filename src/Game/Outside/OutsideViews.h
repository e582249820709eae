#pragma once

#include "Game/Look/Look.h"
#include "Platform/Presenter.h"

/// Covers the game until the player gives one of two answers.
class OutsideView : public Component {
public:
    OutsideView(std::function<void(bool)> onAnswered, ScopeGuard gamePause)
        : answer(std::move(onAnswered)), pause(std::move(gamePause)) {}

    void OnEnable() override;

protected:
    virtual void OnBack() = 0;
    void Dismiss(bool result);

private:
    std::function<void(bool)> answer;
    ScopeGuard pause;
};

/// A full-screen advertisement. It answers whether it was watched to its end.
class SampleAdView final : public OutsideView {
public:
    using OutsideView::OutsideView;

    void Layout(const Platform::FullScreenAd& ad);
    void OnUpdate() override;

private:
    void OnBack() override;
    bool HasEnded() const { return watched >= length; }

    float length = 0;
    float watched = 0;
    bool isRewarded = false;
    Ref<Engine::Image> progress;
    Ref<Engine::Label> status;
    Ref<Object> skipButton;
    Ref<Object> closeButton;
};

/// A question from the store, the consent service or the like. It answers whether the player agreed.
class SheetView final : public OutsideView {
public:
    using OutsideView::OutsideView;

    void Layout(const Platform::Sheet& sheet);

private:
    void OnBack() override { Dismiss(false); }
};

void LayOutSampleBanner(Object& root, const Platform::Poster& poster);
