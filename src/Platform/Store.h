#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The platform's store, which takes real money.
class Store {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailure {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };

    /// The title and price serve a store that has no listing of its own.
    struct Definition {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::string title;
        double price = 0;
    };

    struct Listing {
        std::string id;
        double price = 0;
        std::string priceText;
        std::string currencyCode;
        bool isAvailable = false;
    };

    struct Delivery {
        std::string productId;
        std::string transactionId;
        std::string receipt;  ///< A secret: never log it.
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(InitializationFailure reason, const std::string& message) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason,
                                      const std::string& message) = 0;
        /// The purchase waits for somebody's approval, and may be delivered in a later run.
        virtual void OnDeferredPurchase(const std::string& productId) = 0;
        /// Comes again at every start until `Complete` has been called.
        virtual void ProcessPurchase(const Delivery& delivery) = 0;
    };

    virtual ~Store() = default;

    /// Prepares the services that the store stands on. The answer is an error text, empty on success.
    virtual void InitializeServices(const std::string& environment, std::function<void(std::string)> onDone) = 0;
    /// The listener replaces any earlier one, and must stay until it is replaced.
    virtual void Initialize(std::vector<Definition> products, Listener& listener) = 0;
    virtual std::optional<Listing> Find(const std::string& productId) = 0;
    virtual void Buy(const std::string& productId) = 0;
    /// Says that the goods are safely the player's.
    virtual void Complete(const std::string& transactionId) = 0;
};

}  // namespace Platform
