#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Game/Store/Purchaser.h"

class IAPPackageSO;

namespace Service {

/// Every purchase for real money passes through here. It grants nothing itself: it announces each transaction until a
/// listener has paid it, and only then lets the store close it. `productID` is a store id, `baseProductID` a game key.
class IAPService final : public ServiceSO, private IAP::IPurchaseCallback {
public:
    using OnSucceeded = std::function<void(const std::string& productID)>;
    using OnFailed =
        std::function<void(const std::string& productID, const std::string& reason, const std::string& message)>;

    static constexpr auto IAP_PACKAGE_PATH = "IAP Package";
    static constexpr auto PurchaseCountPreference = "PurchaseCount";

    static inline Event<const IAP::Product&> onPurchased;
    static inline Event<const std::string&> onPurchaseStarted;
    /// With the store id and the reason.
    static inline Event<const std::string&, const std::string&> onPurchaseCancelled;
    /// Who hands out the goods. Deliveries wait while there is none.
    static inline Ref<Component> payer;

    static IAPService& Default() { return Get<IAPService>(); }
    /// The number of main-mode levels won.
    static int LevelProgress();
    /// For the payer, in the frame in which it saves the goods, so that both are stored or neither.
    static void MarkPaid(const IAP::Product& product);

    bool IsInitialized() const { return purchaser && purchaser->Ready(); }
    bool HasProductInCatalog(const std::string& productID) const { return keysByStoreId.contains(productID); }
    std::optional<IAP::Product> GetProduct(const std::string& baseProductID, const std::string& productID) const;
    const PurchaseProduct& GetProductMetadata(const std::string& baseProductID) const;

    /// Whether the purchase was handed to the store. Its outcome comes later, through one of the callbacks.
    Task<bool> InitiatePurchase(OnSucceeded onPurchaseSucceeded, OnFailed onPurchaseFailed, std::string baseProductID,
                                std::string productID);

    Task<> OnStarted() override;

private:
    struct Buyer {
        OnSucceeded onPurchaseSucceeded;
        OnFailed onPurchaseFailed;
    };

    Task<> ConnectWhenDue();
    void Init();
    /// Forgets, and gives, whoever waits for that product.
    Buyer TakeBuyer(const std::string& productID);

    void OnInitialized() override {}
    void OnInitializeFailed(const std::string& error, const std::string& message) override;
    void OnPurchaseFailed(const std::string& productID, const std::string& reason,
                          const std::string& description) override;
    Task<bool> OnPurchased(std::string productID, std::string transactionID, std::string receipt) override;
    void Announce(const std::string& productID, const std::string& transactionID, const std::string& receipt);

    Asset<IAPPackageSO> iapProducts;
    std::map<std::string, std::string> keysByStoreId;
    std::shared_ptr<IAP::IPurchaser> purchaser;
    std::map<std::string, Buyer> buyers;  ///< By store id, so that a late answer reaches the right one.
    Timer reconnecting{*this};
};

}  // namespace Service
