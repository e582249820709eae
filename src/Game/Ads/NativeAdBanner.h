#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

namespace Platform {
class NativeAd;
}

/// Shows one native advertisement while it is active, and switches itself off when there is none.
class NativeAdBanner final : public Component {
public:
    static constexpr Vec2 Size{920, 220};

    void Layout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Load();
    void Bind();
    void Rotate();

    Ref<Object> obj;  ///< All that is shown once an advertisement is bound.
    Ref<Engine::Image> adIcon;
    Ref<Engine::Image> adChoiceIcon;
    Ref<Engine::Image> ratingImage;
    Ref<Engine::Image> bigAdBanner;
    Ref<Engine::Label> adTitleText;
    Ref<Engine::Label> bodyText;
    Ref<Engine::Label> installText;
    std::shared_ptr<Platform::NativeAd> nativeAd;
    std::vector<Engine::Sprite> adBannerSprites;
    std::size_t index = 0;
    CancellationSource loading;
    Timer rotation{*this};
};

/// Room for a native advertisement below a pop-up, which the configuration may fill from some level on.
class NativeAdPlaceHolder final : public Component {
public:
    /// Adds one at the bottom of a pop-up's `screen`.
    static void AddTo(Object& screen);

    void OnStart() override { Decide().Forget(); }

private:
    Task<> Decide();

    Ref<Object> banner;
};
