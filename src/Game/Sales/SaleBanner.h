#pragma once

#include "Engine/UI/Label.h"
#include "Game/Sales/ESaleID.h"
#include "Game/Store/ShopContent.h"

namespace IAP {
class PurchaseButton;
}

/// One offer in a pack banner. When its sale is a timed deal, it counts that down and stops selling at the end.
class SaleBanner final : public Component {
public:
    ESaleID saleID = ESaleID::None;
    ESaleID bannerID = ESaleID::None;
    Event<> onPurchaseComplete;

    /// A card that sells the product.
    void LayOutCard(const ShopContent::Offer& offer);
    /// A small button that opens the sale's card over a paused round.
    void LayOutIcon(const ShopContent::Offer& offer);
    void SetUp(ESaleID sale, ESaleID banner);

private:
    void AddClock(Vec2 anchor, Vec2 offset, float width, Object& holder);
    void CountDown();
    void Track(const char* eventName, const std::string& product, const std::string& storeId) const;
    Task<> OpenSalePanel();

    Ref<IAP::PurchaseButton> purchaseBtn;
    Ref<Object> clock;
    Ref<Engine::Label> timeText;
    Timer ticking{*this};
};
