#pragma once

#include "Game/Look/Look.h"

class RewardPoolHandler;
struct IAPProductEntity;

/// The badge of a product that is on sale.
class SaleRateBanner final : public Component {
public:
    /// Hidden at first.
    static Look::Widget<SaleRateBanner> Build(Object& parent);

    void SetRate(int rate) { rateText->SetText(fmt::format("{0}%", rate)); }
    void SetActive(bool active) { Root().SetActive(active); }

private:
    Ref<Engine::Label> rateText;
};

namespace IAP {

struct Product;

/// Shows one store product and buys it, through the first button on or below its object. It grants nothing.
class PurchaseButton final : public Component {
public:
    enum class ButtonType { Purchase, Restore };

    /// A green button with the price on it, named "Buy" and the product's key.
    static Look::Widget<PurchaseButton> Build(Object& parent, std::string product, Vec2 size = Look::Size::Button);

    std::string productId;  ///< The game's key. A new one shows when this is next enabled.
    ButtonType buttonType = ButtonType::Purchase;

    Event<const std::string&> onPurchaseCreated;  ///< With the store id.
    /// With the game's key and the store id, like `onPurchaseComplete`.
    Event<const std::string&, const std::string&> onPurchaseStarted;
    Event<const std::string&, const std::string&> onPurchaseComplete;
    /// With the store id, the reason and a message.
    Event<const std::string&, const std::string&, const std::string&> onPurchaseFailed;

    Event<> onPurchaseAbandoned;  ///< A purchase that was started never reached the store.

    // Each of these may be left out.
    Ref<Engine::Label> titleText;
    Ref<Engine::Label> descriptionText;
    Ref<Engine::Label> priceText;
    Ref<Engine::Label> originPriceText;
    Ref<SaleRateBanner> saleRateBanner;
    Ref<RewardPoolHandler> rewards;

    /// The store id; empty without a product.
    std::string GetID() const;
    void PurchaseProduct();
    /// The goods come from the product table; the prices stay as they are until the store has answered.
    void UpdateText();

    void OnStart() override;
    void OnEnable() override;

private:
    Task<> WatchHandOver(Task<bool> handOver);
    const IAPProductEntity* Row() const;
    void ShowGoods(const IAPProductEntity& row);
    void ShowPrices(const IAPProductEntity& row, const Product& product);

    double clickTime = 0;
};

}  // namespace IAP
