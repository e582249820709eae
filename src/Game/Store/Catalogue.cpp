/*
 * Copies every row of the product table into a list, with the row's key as the product's `id`, and
 * finds a product again by that key.
 */
#include "Game/Store/Catalogue.h"

#include "Game/Database/DatabaseService.h"

std::shared_ptr<IAPPackageSO> IAPPackageSO::FromTable() {
    const auto catalogue = std::make_shared<IAPPackageSO>();
    for (const auto& [key, row] : Service::DatabaseService::IAPProductTable().Dictionary) {
        catalogue->products.push_back({key, row.productIDs, row.title, row.defaultPrice, row.productType});
    }
    return catalogue;
}

// The reference points into `products`, so it holds only while the catalogue lives and that list
// is unchanged.
const PurchaseProduct& IAPPackageSO::GetProductMetadata(const std::string& baseID) const {
    const auto found = std::ranges::find(products, baseID, &PurchaseProduct::id);
    if (found == products.end()) {
        Fail("The catalogue has no product '{}'", baseID);
    }
    return *found;
}
