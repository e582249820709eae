#include "Game/Store/StoreAdapters.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Store/Catalogue.h"
#include "Platform/Host.h"
#include "Platform/Outside.h"

namespace IAP {
namespace {
Platform::Store& TheStore() {
    return Platform::Outside().GetStore();
}
}  // namespace

void StorePurchase::InitProduct(const std::vector<PurchaseProduct>& products) {
    std::vector<Store::Definition> definitions;
    for (const PurchaseProduct& product : products) {
        // The cast carries the number over, so both product type enums must give the same number
        // to the same kind.
        definitions.push_back({RegisteredId(product), static_cast<Store::ProductType>(product.productType),
                               product.title, product.price});
    }
    TheStore().Initialize(std::move(definitions), *this);
}

void StorePurchase::InitiatePurchase(const std::string& baseProductID, const std::string& productId) {
    const std::optional<Product> product = GetProduct(baseProductID, productId);
    if (product && product->availableToPurchase) {
        TheStore().Buy(product->id);
    } else {
        // A product that is unknown, unavailable or asked for too early is reported like a failure
        // from the store, so the caller needs just one path for failures.
        OnPurchaseFailed(productId, Store::PurchaseFailure::ProductUnavailable, "");
    }
}

std::optional<Product> StorePurchase::GetProduct(const std::string& baseProductID, const std::string& productId) const {
    const std::optional<Store::Listing> listing = ready ? TheStore().Find(productId) : std::nullopt;
    if (!listing) {
        Log::Info("The store has no product '{}'", productId);
        return std::nullopt;
    }
    // The receipt and the transaction id stay empty, as they belong to a delivery and not to a
    // listing.
    return Product{baseProductID,      listing->id,           listing->price,
                   listing->priceText, listing->currencyCode, listing->isAvailable};
}

std::string StorePurchase::RegisteredId(const PurchaseProduct& product) const {
    return product.ID();
}

void StorePurchase::OnInitialized() {
    // Set before the callback, so that a callback that asks for products at once can find them.
    ready = true;
    callback.OnInitialized();
}

void StorePurchase::OnInitializeFailed(Store::InitializationFailure reason, const std::string& message) {
    callback.OnInitializeFailed(std::string(EnumName(reason)), message);
}

void StorePurchase::OnPurchaseFailed(const std::string& productId, Store::PurchaseFailure reason,
                                     const std::string& message) {
    // The reason travels as the enumerator's name. RemoveAdPurchaseListenner compares such a name
    // with "DuplicateTransaction", so renaming an enumerator can break a comparison.
    callback.OnPurchaseFailed(productId, std::string(EnumName(reason)), message);
}

// Takes the delivery by value, because the coroutine may go on after the caller's reference has
// ended. If the callback gives false, the purchase is not completed.
Task<> StorePurchase::Settle(Store::Delivery delivery) {
    if (co_await callback.OnPurchased(delivery.productId, delivery.transactionId, delivery.receipt)) {
        TheStore().Complete(delivery.transactionId);
    }
}

std::string TestEdiorPurchase::RegisteredId(const PurchaseProduct& product) const {
    // Replaces only the id used for registration; the rest of InitProduct is shared.
    return product.id;
}

void FakePurchase::InitProduct(const std::vector<PurchaseProduct>&) {
    ready = true;
    // Runs the callback before InitProduct returns, as there is no store to wait for.
    callback.OnInitialized();
}

void FakePurchase::InitiatePurchase(const std::string&, const std::string& productId) {
    if (ready) {
        // The clock's ticks tell the transactions of different moments apart.
        callback.OnPurchased(productId, fmt::format("fake-{}", Platform::ThisDevice().UtcTicks()), "").Forget();
    }
}

std::optional<Product> FakePurchase::GetProduct(const std::string& baseProductID, const std::string& productId) const {
    const IAPProductEntity* row = Service::DatabaseService::IAPProductTable().GetItem(baseProductID);
    if (!row) {
        return std::nullopt;
    }
    // The price text is the bare number, so a default price of 4.99 appears on a button as
    // "4.99USD".
    return Product{baseProductID, productId, row->defaultPrice, fmt::to_string(row->defaultPrice), "USD", true};
}

}  // namespace IAP
