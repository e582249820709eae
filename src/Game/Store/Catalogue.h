#pragma once

#include "Game/Database/IAPProductTable.h"

/// A product as the store is told of it.
struct PurchaseProduct {
    std::string id;  ///< The game's key for it.
    ProductIDs ids;
    std::string title;
    float price = 0;
    EProductType productType = EProductType::Consumable;

    /// The store's id for it.
    const std::string& ID() const { return ids.Get(); }
};

/// The catalogue: every product of the product table, so that the two cannot disagree.
class IAPPackageSO {
public:
    std::vector<PurchaseProduct> products;

    static std::shared_ptr<IAPPackageSO> FromTable();
    /// Fails for an unknown key.
    const PurchaseProduct& GetProductMetadata(const std::string& baseID) const;
};
