#pragma once

#include "Engine/UI/Label.h"
#include "Game/Store/ShopContent.h"

namespace Game::FlashSale {

/// Sent before a strip is loaded. A listener may choose another, and give it a countdown.
class FlashSaleContent {
public:
    std::string banner;  ///< A name among the sale plan's flash-sale banners.
    int duration = 0;    ///< Seconds, or 0 for no countdown.

    static std::string Address(std::string_view name) { return fmt::format("FlashSale/{}.prefab", name); }
};

}  // namespace Game::FlashSale

/// A strip that sells one product. Given a time, it counts it down and then leaves.
class FlashSale_Timer final : public Component {
public:
    void Layout(const ShopContent::Offer& offer);
    void SetTime(int seconds);

    void OnDisable() override { ticking.Stop(); }

private:
    void Tick();

    Ref<Engine::Label> timeText;
    int timeOut = 0;
    Timer ticking{*this};
};

/// Shows a strip below a pop-up, where a native advertisement may stand later in the game.
class FlashSale_PlaceHolder final : public Component {
public:
    /// Adds one at the bottom of a pop-up's `screen`, once the store can sell.
    static void AddTo(Object& screen);

    void OnStart() override { Decide().Forget(); }

private:
    Task<> Decide();
    Task<> LoadBanner();

    Ref<Object> strip;
    Timer reloading{*this};
};
