/*
 * Carries a purchase from the request to the store and back to whoever pays it out. The service
 * waits for enough level progress, loads the catalogue, maps store ids to game keys and then
 * connects, trying again after a failure. `InitiatePurchase` notes the buyer's callbacks by store
 * id and hands over to the store, whose answer comes back in `OnPurchaseFailed` or `OnPurchased`.
 * A delivery is announced to the listeners, and its result tells the store whether it may close
 * the transaction. The paid mark in the preferences, one for each transaction, keeps a repeated
 * delivery from being paid twice.
 */
#include "Game/Store/IAPService.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/Answer.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/StartUp/InternetVerifier.h"
#include "Game/Store/Catalogue.h"
#include "Game/Store/StoreAdapters.h"
#include "Platform/Host.h"
#include "Platform/Outside.h"

namespace Service {
namespace {
const ConfigValue IAPInitAfterLevel("IAPInitAfterLevel", "1");

constexpr float ReconnectSeconds = 30;
constexpr int OverlayTimeoutSeconds = 5;
constexpr float LeadSeconds = 0.5f;
constexpr float DeliverySeconds = 1.5f;

std::string PaidPreference(const std::string& transactionID) {
    return "Paid_" + transactionID;
}

bool IsPaid(const std::string& transactionID) {
    return Platform::Prefs().HasKey(PaidPreference(transactionID));
}

}  // namespace

int IAPService::LevelProgress() {
    // The current level is not won yet: a player on level 5 has won 4.
    return Game::GlobalProperty::CurrentMainLevel() - 1;
}

void IAPService::MarkPaid(const IAP::Product& product) {
    Platform::Prefs().SetInt(PaidPreference(product.transactionID), 1);
}

std::optional<IAP::Product> IAPService::GetProduct(const std::string& baseProductID,
                                                   const std::string& productID) const {
    return purchaser ? purchaser->GetProduct(baseProductID, productID) : std::nullopt;
}

const PurchaseProduct& IAPService::GetProductMetadata(const std::string& baseProductID) const {
    if (!iapProducts) {
        Fail("The catalogue is not loaded yet");
    }
    return iapProducts->GetProductMetadata(baseProductID);
}

Task<bool> IAPService::InitiatePurchase(OnSucceeded onPurchaseSucceeded, OnFailed onPurchaseFailed,
                                        std::string baseProductID, std::string productID) {
    if (!co_await InternetVerifier::CheckInternetAndShowMessage()) {
        co_return false;
    }
    if (!IsInitialized()) {
        // No buyer is noted at this point, so the callback is called directly and not through
        // `TakeBuyer`.
        Invoke(onPurchaseFailed, "", "PurchasingUnavailable", "");
        onPurchaseCancelled(productID, "nullpurchaser");
        co_return false;
    }
    onPurchaseStarted(productID);
    co_await WaitingPanel::ShowAsync(1, OverlayTimeoutSeconds);
    co_await Delay(LeadSeconds, Clock::Unscaled);
    // Must come before the call to the store, which may answer at once. A second request for the
    // same product replaces the callbacks of the first.
    buyers[productID] = {std::move(onPurchaseSucceeded), std::move(onPurchaseFailed)};
    purchaser->InitiatePurchase(baseProductID, productID);
    co_return true;
}

Task<> IAPService::OnStarted() {
    ConnectWhenDue().Forget();
    return {};
}

Task<> IAPService::ConnectWhenDue() {
    // Looks once a second. With a setting of 1 the wait ends when the first level is won, that is,
    // when the current level becomes 2.
    for (const int levels = IAPInitAfterLevel.GetInt(); LevelProgress() < levels;) {
        co_await Delay(1, WhileAlive());
    }
    Log::Info("=>INIT IAPService");
    const std::string error = co_await AnswerTo<std::string>(
        [](auto answer) { Platform::Outside().GetStore().InitializeServices("production", answer); });
    // An error here is only logged; the store connection is tried all the same.
    if (!error.empty()) {
        Log::Info("The store's services did not start: {}", error);
    }
    iapProducts = Assets::Load<IAPPackageSO>(IAP_PACKAGE_PATH);
    // Filled before `Init`, because a delivery can follow the connection and `Announce` needs the
    // map to find its product. Two products with one store id would make that search ambiguous.
    for (const PurchaseProduct& product : iapProducts->products) {
        if (!keysByStoreId.emplace(product.ID(), product.id).second) {
            Fail("The catalogue lists the store id '{}' twice", product.ID());
        }
    }
    Init();
}

void IAPService::Init() {
    purchaser = std::make_shared<IAP::StorePurchase>(static_cast<IPurchaseCallback&>(*this));
    purchaser->InitProduct(iapProducts->products);
}

IAPService::Buyer IAPService::TakeBuyer(const std::string& productID) {
    // Taking the entry out of the map lets each request be answered only once. A delivery left
    // from an earlier run has no entry and gets a `Buyer` with empty callbacks.
    const auto entry = buyers.extract(productID);
    return entry ? entry.mapped() : Buyer{};
}

void IAPService::OnInitializeFailed(const std::string& error, const std::string& message) {
    Log::Info("The store did not connect: {} {}", error, message);
    // `Init` builds a new purchaser, and a further failure leads back here, so the attempts go on
    // every 30 seconds until one succeeds.
    reconnecting.Start(ReconnectSeconds, [this] { Init(); });
}

void IAPService::OnPurchaseFailed(const std::string& productID, const std::string& reason,
                                  const std::string& description) {
    // Declared first, so that the overlay goes away even if one of the callbacks throws.
    const ScopeGuard overlay(WaitingPanel::Hide);
    Invoke(TakeBuyer(productID).onPurchaseFailed, productID, reason, description);
    std::string plainReason = reason;
    // Turns a reason such as "Payment_Declined: 7" into "PaymentDeclined7" for the listeners; the
    // buyer's callback has received the unchanged text.
    std::erase_if(plainReason, [](char letter) { return letter == ':' || letter == '_' || letter == ' '; });
    onPurchaseCancelled(productID, plainReason);
}

Task<bool> IAPService::OnPurchased(std::string productID, std::string transactionID, std::string receipt) {
    co_await Delay(DeliverySeconds, Clock::Unscaled);
    co_await WaitUntil([] { return static_cast<bool>(payer); });
    // The overlay of a purchase from an earlier run is long gone; one that is up belongs to something else.
    if (buyers.contains(productID)) {
        WaitingPanel::Hide();
    }
    try {
        // A transaction that was paid before is not announced again, but still runs on to `true`,
        // so that the store can close it.
        if (!IsPaid(transactionID)) {
            Announce(productID, transactionID, receipt);
        }
    } catch (const std::exception& failure) {
        Log::Info("The purchase of '{}' went wrong: {}", productID, failure.what());
        QuickNoticePopUp::Open("Something's wrong");
    }
    // The mark must be on disk before `true` is returned; once the store has closed the
    // transaction, it would not deliver it again.
    try {
        Platform::Prefs().Flush();
    } catch (const std::exception& failure) {
        // Until the goods are stored, the store keeps the purchase and delivers it again at the next start.
        Log::Info("The purchase of '{}' is not stored yet: {}", productID, failure.what());
        co_return false;
    }
    // Reads the mark instead of assuming success: if `Announce` threw before the payer set it, or
    // no listener paid, the answer is false and the transaction stays open.
    co_return IsPaid(transactionID);
}

void IAPService::Announce(const std::string& productID, const std::string& transactionID, const std::string& receipt) {
    // `at` throws for a store id outside the catalogue and `value` when the store has no such
    // product; `OnPurchased` catches both. As this comes before `TakeBuyer`, the buyer is then
    // kept and the transaction stays unpaid.
    IAP::Product product = GetProduct(keysByStoreId.at(productID), productID).value();
    product.transactionID = transactionID;
    product.receipt = receipt;
    Invoke(TakeBuyer(productID).onPurchaseSucceeded, productID);
    onPurchased(product);
}

}  // namespace Service
