#pragma once

#include "Game/Prelude.h"

struct PurchaseProduct;

namespace IAP {

/// A product as the store offers or delivers it.
struct Product {
    std::string baseID;  ///< The game's key.
    std::string id;      ///< The store's id.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    std::string receipt;  ///< Of a delivery, like `transactionID`. A secret: never log it.
    std::string transactionID;
};

/// What an adapter reports. Products are named by their store ids, and reasons by their names.
class IPurchaseCallback {
public:
    virtual ~IPurchaseCallback() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnPurchaseFailed(const std::string& productID, const std::string& reason,
                                  const std::string& description) = 0;
    /// Gives true once the goods are safely stored. Until then the store must keep the purchase open.
    virtual Task<bool> OnPurchased(std::string productID, std::string transactionID, std::string receipt) = 0;
};

/// An adapter to a store. A purchase ends in a delivery or a failure, unless the store defers it.
class IPurchaser : public Engine::Lifetime {
public:
    explicit IPurchaser(IPurchaseCallback& reportTo) : callback(reportTo) {}

    bool Ready() const { return ready; }

    virtual void InitProduct(const std::vector<PurchaseProduct>& products) = 0;
    virtual void InitiatePurchase(const std::string& baseProductID, const std::string& productId) = 0;
    /// None before the store has answered, and for a product that it does not know.
    virtual std::optional<Product> GetProduct(const std::string& baseProductID, const std::string& productId) const = 0;

protected:
    IPurchaseCallback& callback;
    bool ready = false;
};

}  // namespace IAP
