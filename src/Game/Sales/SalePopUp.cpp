/*
 * Shows one offer card out of a fixed table and holds the game still while its purchase runs.
 * SetPack walks the caller's names in order and builds the first card that suits the player. The
 * bundle goes in before the SalePopUp component, because OnCreate looks for the purchase button
 * inside it. From then on the button's events drive both `frozen` and the analytics.
 */
#include "Game/Sales/SalePopUp.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Puzzle/Flow/TimeHandler.h"
#include "Game/Sales/SalePlan.h"
#include "Game/Store/ProductCards.h"
#include "Game/Store/PurchaseButton.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"
#include "Platform/Text.h"

namespace {
// The level at which the second remove-ad pack replaces the first: level 19 still gets
// RemoveAdPack1, level 20 gets RemoveAdPack2.
constexpr int SecondPackLevel = 20;

bool SeesAds() {
    return Service::PlayerDataService::IsAd();
}
bool HasBought() {
    return PlayerSave().progressData.TotalPurchase() > 0;
}
bool IsEarly() {
    return Game::GlobalProperty::CurrentMainLevel() < SecondPackLevel;
}

struct Card {
    std::string_view name;  ///< Analytics calls it by the part after the last underscore.
    ESaleID banner;
    bool (*isAvailable)();
};

// Several cards can suit one player, and the caller's list decides between them, not this table.
// Someone who has bought and sees ads qualifies for ExtraTicketPack, Gem, RemoveAd and VipPass3.
// Gem suits everyone, so a list that ends with it always finds a card.
constexpr Card Cards[] = {
    {"Sale_PopUp_RemoveAdPack1", ESaleID::ID_SaleHome2, [] { return !SeesAds() && IsEarly(); }},
    {"Sale_PopUp_RemoveAdPack2", ESaleID::ID_SaleHome3, [] { return !SeesAds() && !IsEarly(); }},
    {"Sale_PopUp_ExtraTicketPack", ESaleID::ID_Original_VipTicketExtraPack, [] { return HasBought() && SeesAds(); }},
    {"Sale_PopUp_MegaTicketPack", ESaleID::ID_Original_VipTicketMegaPack, [] { return HasBought() && !SeesAds(); }},
    {"Sale_PopUp_StarterTicketPack", ESaleID::ID_Starter_Pack, [] { return !HasBought(); }},
    {"Sale_PopUp_Gem", ESaleID::ID_SaleHome1, [] { return true; }},
    {"Sale_PopUp_RemoveAd", ESaleID::ID_Original_RemoveAd, SeesAds},
    {"Sale_PopUp_VipPass3", ESaleID::ID_Sale_VipPass3, SeesAds},
};

}  // namespace

bool SalePopUp::SetPack(Object& holder, const std::vector<std::string>& packIds) {
    for (const std::string& name : packIds) {
        const Card* card = std::ranges::find(Cards, name, &Card::name);
        // A name that is not in the table is skipped like a card that does not suit. The end check
        // must come first, since `card` may not be dereferenced there.
        if (card != std::end(Cards) && card->isAvailable()) {
            // Capturing the pointer is fine whenever the builder runs, because the table lives as
            // long as the program.
            Scenes::Build(holder, name, [card](Object& root) {
                ProductCards::Bundle(root, SalePlan::Shared().banners.at(card->banner));
                root.Sized(root.Children().front()->Size()).Add<SalePopUp>();
            });
            return true;
        }
    }
    return false;
}

void SalePopUp::OnCreate() {
    // An object named "Sale_PopUp_MegaTicketPack" is reported as "MegaTicketPack", so renaming a
    // card also changes its analytics.
    const std::string name = Split(Root().name, '_').back();
    EventBuilder::Create(TrackingEventKey::STARTSALE_SHOW, name).Push();
    IAP::PurchaseButton& button = *Root().GetInChildren<IAP::PurchaseButton>();
    button.onPurchaseStarted.Add(this, [this, name](auto...) {
        // Lets go of a freeze left from an earlier start, so that at most one is held.
        frozen.Release();
        frozen = Game::TimeHandler::Freeze();
        EventBuilder::Create(TrackingEventKey::STARTSALE_CLICKBUY, name).Push();
    });
    button.onPurchaseComplete.Add(this, [this, name](auto...) {
        frozen.Release();
        EventBuilder::Create(TrackingEventKey::STARTSALE_SUCCESS, name).Push();
    });
    // Each way a purchase can end has to release the freeze, or the game would stand still until
    // the card is disabled.
    button.onPurchaseFailed.Add(this, [this](auto...) { frozen.Release(); });
    button.onPurchaseAbandoned.Add(this, [this] { frozen.Release(); });
}
