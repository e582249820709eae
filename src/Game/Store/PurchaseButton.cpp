/*
 * Shows a product's goods and prices and passes a click on to IAPService. Enabling the button runs
 * UpdateText, which reads the goods from the product table and the prices from the store, while
 * OnStart connects the click to PurchaseProduct. The outcome comes back through callbacks and
 * leaves as events, to which other components listen in order to react to a purchase.
 */
#include "Game/Store/PurchaseButton.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Store/IAPService.h"

namespace {
using Service::IAPService;

constexpr float SecondsBetweenClicks = 1;
constexpr int Percent = 100;

/// The price before a cut of so many percent, in whole cents.
double PriceBefore(double price, int cut) {
    // Works in whole cents, rounding first because a price times 100 may not be exact as a double.
    // The division drops any part of a cent: 4.99 with a cut of 60 gives 49900 / 40 = 1247, so
    // 12.47. A cut of 100 would divide by zero, so callers must rule it out.
    const long long cents = std::llround(price * Percent) * Percent / (Percent - cut);
    return static_cast<double>(cents) / Percent;
}

void SetText(const Ref<Engine::Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

Look::Widget<SaleRateBanner> SaleRateBanner::Build(Object& parent) {
    const auto burst = Look::Icon(parent, "shop/burst", 150).Rotated(10).Hidden();
    auto& banner = burst.Add<SaleRateBanner>();
    banner.rateText = Look::Label(burst, "", Look::Text::Body, {120, 56}).At({0, 16});
    Look::Label(burst, "OFF", Look::Text::Small, {120, 44}).At({0, -24});
    return Look::Widget(banner);
}

namespace IAP {

Look::Widget<PurchaseButton> PurchaseButton::Build(Object& parent, std::string product, Vec2 size) {
    const auto holder = Look::Box(parent, size);
    auto& purchase = holder.Add<PurchaseButton>();
    // Has to come before the next line, which moves the product's key away.
    purchase.priceText = Look::Button(holder, "Buy" + product, "Buy", Look::Tone::Green, size).label;
    purchase.productId = std::move(product);
    return Look::Widget(purchase);
}

std::string PurchaseButton::GetID() const {
    return Row() ? Row()->productIDs.Get() : "";
}

void PurchaseButton::PurchaseProduct() {
    // A second click within a second of an accepted one is dropped, so a double tap starts one
    // purchase. The time is taken before anything is started.
    if (Time::Now() - clickTime < SecondsBetweenClicks || !IsEnabled()) {
        return;
    }
    clickTime = Time::Now();
    onPurchaseStarted(productId, GetID());
    // The store may answer after the button is gone, so both callbacks test their reference before
    // they raise an event.
    const auto succeeded = [self = Ref(this)](const std::string& product) {
        if (self) {
            self->onPurchaseComplete(self->productId, product);
        }
    };
    const auto failed = [self = Ref(this)](const std::string& product, const std::string& reason,
                                           const std::string& message) {
        if (self) {
            self->onPurchaseFailed(product, reason, message);
        }
    };
    WatchHandOver(IAPService::Default().InitiatePurchase(succeeded, failed, productId, GetID())).Forget();
}

Task<> PurchaseButton::WatchHandOver(Task<bool> handOver) {
    if (!co_await handOver) {
        onPurchaseAbandoned();
    }
}

void PurchaseButton::UpdateText() {
    if (const IAPProductEntity* row = Row()) {
        ShowGoods(*row);
        // Without an answer from the store the goods still show, and the price labels keep their
        // text until a later update.
        if (const std::optional<Product> product = IAPService::Default().GetProduct(productId, GetID())) {
            ShowPrices(*row, *product);
        }
    }
}

void PurchaseButton::OnStart() {
    if (buttonType == ButtonType::Purchase) {
        // A product outside the catalogue gets no click handler, and onPurchaseCreated is not
        // raised for it. A Restore button skips this check and the handler, but does raise the
        // event.
        if (!IAPService::Default().HasProductInCatalog(GetID())) {
            return;
        }
        Root().GetInChildren<UIHandler::UIButton>()->AddListenner(this, &PurchaseButton::PurchaseProduct);
    }
    onPurchaseCreated(GetID());
}

void PurchaseButton::OnEnable() {
    if (buttonType == ButtonType::Purchase) {
        UpdateText();
    }
}

const IAPProductEntity* PurchaseButton::Row() const {
    // Looked up on each call and not kept, so a changed productId takes effect at the next update.
    return Service::DatabaseService::IAPProductTable().Get(productId);
}

void PurchaseButton::ShowGoods(const IAPProductEntity& row) {
    SetText(titleText, row.title);
    SetText(descriptionText, row.description);
    if (rewards && !row.rewards.empty()) {
        // Both reward lists are joined with a semicolon and shown as one.
        rewards->SetUp(Game::RewardHandler::GetRewards(
            row.bonusRewards.empty() ? row.rewards : row.rewards + ";" + row.bonusRewards));
    }
}

void PurchaseButton::ShowPrices(const IAPProductEntity& row, const Product& product) {
    SetText(priceText, product.localizedPriceString + product.isoCurrencyCode);
    if (saleRateBanner) {
        saleRateBanner->SetRate(row.saleRate);
        saleRateBanner->SetActive(row.saleRate != 0);
    }
    if (row.saleRate == 0) {
        SetText(originPriceText, "");
    } else if (row.originPriceRate != Percent) {
        SetText(originPriceText,
                fmt::format("{}{}", PriceBefore(product.localizedPrice, row.originPriceRate), product.isoCurrencyCode));
    }
}

}  // namespace IAP
