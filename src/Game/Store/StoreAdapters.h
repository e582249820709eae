#pragma once

#include "Game/Store/Purchaser.h"
#include "Platform/Store.h"

namespace IAP {

/// The platform's store.
class StorePurchase : public IPurchaser, private Platform::Store::Listener {
public:
    using IPurchaser::IPurchaser;

    void InitProduct(const std::vector<PurchaseProduct>& products) override;
    void InitiatePurchase(const std::string& baseProductID, const std::string& productId) override;
    std::optional<Product> GetProduct(const std::string& baseProductID, const std::string& productId) const override;

private:
    using Store = Platform::Store;

    virtual std::string RegisteredId(const PurchaseProduct& product) const;

    void OnInitialized() override;
    void OnInitializeFailed(Store::InitializationFailure reason, const std::string& message) override;
    void OnPurchaseFailed(const std::string& productId, Store::PurchaseFailure reason,
                          const std::string& message) override;
    /// Nothing is owed until the store delivers it.
    void OnDeferredPurchase(const std::string&) override {}
    void ProcessPurchase(const Store::Delivery& delivery) override { Settle(delivery).Forget(); }
    Task<> Settle(Store::Delivery delivery);
};

/// For a test store, which knows the products by the game's keys.
class TestEdiorPurchase final : public StorePurchase {
public:
    using StorePurchase::StorePurchase;

private:
    std::string RegisteredId(const PurchaseProduct& product) const override;
};

/// No store at all: every purchase succeeds at once, at the product table's price.
class FakePurchase final : public IPurchaser {
public:
    using IPurchaser::IPurchaser;

    void InitProduct(const std::vector<PurchaseProduct>& products) override;
    void InitiatePurchase(const std::string& baseProductID, const std::string& productId) override;
    std::optional<Product> GetProduct(const std::string& baseProductID, const std::string& productId) const override;
};

}  // namespace IAP
