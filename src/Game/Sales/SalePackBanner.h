#pragma once

#include "Game/Look/Basics.h"
#include "Game/Sales/SalePlan.h"

class SaleBanner;

/// A spot on a screen that shows the first sale of its slot that holds. It hides while the store is not ready.
class SalePackBanner final : public Component {
public:
    /// `slotName` is one of the sale plan's. It takes no room while it is empty.
    static Look::Widget<SalePackBanner> Build(Object& parent, const std::string& slotName);
    static Look::Widget<SalePackBanner> Build(Object& parent, SaleSlot slot);

    explicit SalePackBanner(SaleSlot shown) : slot(std::move(shown)) {}

    Event<Object&> onBannerShown;
    Event<> onPurchaseComplete;
    Event<> onDismissed;  ///< It has nothing to show.

    void Request();
    void DisposeBanner();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBannerLoaded(Component& source, ESaleID saleID, ESaleID bannerID, const Engine::Prefab& prefab);

    SaleSlot slot;
    Ref<SaleBanner> banner;
    double lastRequestTime = -1;
    int request = 0;  ///< Since a banner last arrived.
    Timer refreshing{*this};
    Timer afterChange{*this};
};
