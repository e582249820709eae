/*
 * Sells sample products and keeps a JSON file of purchases that were charged but not yet
 * completed. Buy asks the player, Charge gets the outcome, Record writes the purchase to the file,
 * Deliver hands it to the game and Complete strikes it out. The file holds a running count under
 * "purchases" and, under "open", the product id for each transaction id. Initialize must come
 * first, as it sets the listener and fills the catalogue; it also delivers whatever is still open
 * from earlier runs.
 */
#include "Platform/StandIns/SampleStore.h"

#include "Platform/Json.h"

#include <fmt/format.h>

namespace Platform::StandIns {
namespace {
constexpr auto StoreFile = "store.json";

// The failure that the game is told for each outcome. Charge reports an outcome without a row here
// as Unknown, apart from Ok and "defer", which are no failures.
const std::map<std::string, Store::PurchaseFailure> Failures{
    {Backstage::Offline, Store::PurchaseFailure::PurchasingUnavailable},
    {"decline", Store::PurchaseFailure::PaymentDeclined},
    {"pending", Store::PurchaseFailure::ExistingPurchasePending},
    {"duplicate", Store::PurchaseFailure::DuplicateTransaction},
    {"forged", Store::PurchaseFailure::SignatureInvalid},
};

/// Three layers of JSON, each a text inside the next.
std::string ReceiptOf(const std::string& productId, const std::string& transactionId) {
    // Each dump() turns a layer into text, so a reader has to parse "Payload", then "json" within
    // it, to reach the product id and the token.
    const Json purchase{{"productId", productId}, {"purchaseToken", "sample-purchase-token-" + transactionId}};
    const Json payload{{"json", purchase.dump()}, {"signature", "sample-signature"}, {"skuDetails", ""}};
    return Json{{"Payload", payload.dump()}}.dump();
}

}  // namespace

void SampleStore::InitializeServices(const std::string&, std::function<void(std::string)> onDone) {
    backstage.Answer("store.services",
                     [onDone](const std::string& outcome) { onDone(outcome == Backstage::Ok ? "" : outcome); });
}

void SampleStore::Initialize(std::vector<Definition> products, Listener& gameListener) {
    listener = &gameListener;
    backstage.Answer("store.initialize", [this, products](const std::string& outcome) {
        if (outcome != Backstage::Ok) {
            return listener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable, outcome);
        }
        // Filled only after a successful start. Until then Find gives nothing, and Buy refuses
        // every product as unavailable.
        for (const Definition& product : products) {
            catalogue[product.id] = product;
        }
        // Told before the open purchases are delivered, so the game learns that the store is ready
        // first.
        listener->OnInitialized();
        // Stays null if the books cannot be read, and the loop over a null value makes no rounds.
        Json open;
        try {
            open = Books().value("open", Json::object());
        } catch (const std::exception&) {
            // Books that cannot be reached stay as they are, and deliver at a start that can read them; each purchase
            // meanwhile is refused, as it cannot be kept on file.
        }
        for (const auto& [transactionId, productId] : open.items()) {
            Deliver(productId, transactionId);
        }
    });
}

Json SampleStore::Books() {
    // Missing entries pass, so an empty object is a valid set of books. A count such as 1.5, or an
    // open entry that is not text, does not.
    const auto areBooks = [](const Json& books) {
        const Json& open = books.value("open", Json::object());
        return books.value("purchases", Json(0)).is_number_integer() && open.is_object() &&
               std::ranges::all_of(open, &Json::is_string);
    };
    // What the books still owe cannot be known, so they are kept for whoever can read them.
    return backstage.Read(StoreFile, areBooks, [this] {
        const Sheet notice{"Sample Store",
                           "icons/info",
                           "Your purchases could not be read",
                           "The store's records on this device are damaged, so they have been kept aside. A purchase "
                           "that was not yet delivered cannot be delivered.",
                           {{"StoreOk", "OK"}},
                           "StoreSheet"};
        // The books may be read while there is no presenter; the notice is then left out.
        if (backstage.presenter) {
            backstage.Screen().Ask(notice, [](bool) {});
        }
    });
}

std::optional<Store::Listing> SampleStore::Find(const std::string& productId) {
    const auto found = catalogue.find(productId);
    if (found == catalogue.end()) {
        return std::nullopt;
    }
    // Looked up on each call, so a listing follows the script as it stands at that moment. A
    // script without this entry leaves every product available.
    const auto unavailable = backstage.CurrentScript().Value("store.unavailable", std::vector<std::string>{});
    const double price = found->second.price;
    // The price text has two decimals: 5 gives "$5.00".
    return Listing{productId, price, fmt::format("${:.2f}", price), "USD",
                   std::ranges::count(unavailable, productId) == 0};
}

void SampleStore::Buy(const std::string& productId) {
    const std::optional<Listing> listing = Find(productId);
    // Settled before the player is asked. It also ensures that the product is in the catalogue,
    // which at() below needs.
    if (!listing || !listing->isAvailable) {
        return Refuse(productId, PurchaseFailure::ProductUnavailable);
    }
    const Sheet sheet{"Sample Store",
                      "outside/bag",
                      fmt::format("{}  {}", catalogue.at(productId).title, listing->priceText),
                      "This is a sample purchase. No money is charged.",
                      {{"StoreConfirm", "Buy"}, {"StoreCancel", "Cancel"}},
                      "StoreSheet"};
    backstage.Screen().Ask(sheet, [this, productId](bool agreed) {
        agreed ? Charge(productId) : Refuse(productId, PurchaseFailure::UserCancelled);
    });
}

void SampleStore::Charge(const std::string& productId) {
    backstage.Answer("store.purchase", [this, productId](const std::string& outcome) {
        // A deferred purchase goes on to be recorded like a paid one; every other outcome but Ok
        // ends here with nothing on file.
        if (outcome != Backstage::Ok && outcome != "defer") {
            return Refuse(productId, Failures.contains(outcome) ? Failures.at(outcome) : PurchaseFailure::Unknown);
        }
        std::string transactionId;
        try {
            transactionId = Record(productId);
        } catch (const std::exception&) {
            // A purchase that cannot be kept on file is not charged, or it could never be delivered again.
            return Refuse(productId, PurchaseFailure::PurchasingUnavailable);
        }
        // The deferred purchase stays open on file without being delivered now, and Initialize
        // delivers it at a later start.
        if (outcome == "defer") {
            listener->OnDeferredPurchase(productId);
        } else {
            Deliver(productId, transactionId);
        }
    });
}

std::string SampleStore::Record(const std::string& productId) {
    Json books = Books();
    // Counts all purchases ever recorded, not just the open ones, so completing one does not free
    // its number. With 4 on file, the new id ends in "-5".
    const int number = books.value("purchases", 0) + 1;
    // The time keeps ids apart even when the file has been lost.
    const std::string transactionId = fmt::format("sample-{}-{}", backstage.device.UtcTicks(), number);
    books["purchases"] = number;
    books["open"][transactionId] = productId;
    // Written before Charge delivers the purchase, so if the game stops in between, the next start
    // still finds it open. An exception here makes Charge refuse the sale.
    backstage.Write(StoreFile, books);
    backstage.Note("store", "charged", {{"product_id", productId}});
    return transactionId;
}

void SampleStore::Deliver(const std::string& productId, const std::string& transactionId) {
    // The outcome is ignored on purpose of the record: the purchase is already on file, so no
    // outcome turns the delivery into a refusal.
    backstage.Answer("store.deliver", [=, this](const std::string&) {
        listener->ProcessPurchase({productId, transactionId, ReceiptOf(productId, transactionId)});
    });
}

void SampleStore::Refuse(const std::string& productId, PurchaseFailure reason) {
    // Goes through Later, so Buy does not call the listener itself.
    backstage.Later([=, this] { listener->OnPurchaseFailed(productId, reason, "The sample store made no sale"); });
}

void SampleStore::Complete(const std::string& transactionId) {
    backstage.Answer("store.complete", [this, transactionId](const std::string& outcome) {
        try {
            Json books = Books();
            // erase() gives the number of entries removed, so completing an unknown id, or the
            // same one twice, writes nothing. After an outcome other than Ok the purchase stays
            // open and comes again at the next start.
            if (outcome == Backstage::Ok && books.contains("open") && books["open"].erase(transactionId) > 0) {
                backstage.Write(StoreFile, books);
                backstage.Note("store", "completed");
            }
        } catch (const std::exception&) {
            // Still open on file, the purchase is delivered again at the next start, and the game pays it once.
        }
    });
}

}  // namespace Platform::StandIns
