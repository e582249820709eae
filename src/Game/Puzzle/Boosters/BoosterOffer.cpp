/*
 * Holds the fixed tables behind booster sales: which panel, token and booster belong to an action,
 * and the icon and text of each booster. ActionReceiver looks up an offer with BoosterOffer::For,
 * and OfferBooster fills a payment row with the ways to pay. The tables never change at run time.
 */
#include "Game/Puzzle/Boosters/BoosterOffer.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Puzzle/Boosters/ScreenKeys.h"

namespace Game {
namespace {
using DataManagement::EResource;
namespace Key = UI::Key;

// The first booster in a row is what the panel is set up with, and the second is what runs after
// payment. They differ twice: SkipLevel is shown as Skip, and ReplayAdventure is shown as
// AdventureReplay but runs ReplayLevel, as AdventureReplay has no booster object.
constexpr BoosterOffer Offers[] = {
    {EGameAction::Replay, Key::ReplayBoosterPanel, EBooster::Replay, EResource::ReplayToken, EBooster::Replay},
    {EGameAction::GetMoreTime, Key::Time_BoosterPanel, EBooster::AddTime, EResource::TimeToken, EBooster::AddTime},
    {EGameAction::Undo, Key::Undo_BoosterPanel, EBooster::Undo, EResource::UndoToken, EBooster::Undo},
    {EGameAction::Unscrew, Key::Unscrew_BoosterPanel, EBooster::Unscrew, EResource::UnscrewToken, EBooster::Unscrew},
    {EGameAction::ShowHint, Key::BoosterPanel, EBooster::Hint, EResource::HintToken, EBooster::Hint},
    {EGameAction::UnlockHole, Key::UnlockHole_BoosterPanel, EBooster::UnlockHole, EResource::UnlockHoleToken,
     EBooster::UnlockHole},
    {EGameAction::Hammer, Key::Hammer_BoosterPanel, EBooster::Hammer, EResource::HammerToken, EBooster::Hammer},
    {EGameAction::Skip, Key::BoosterPanel, EBooster::Skip, EResource::SkipToken, EBooster::Skip},
    {EGameAction::SkipLevel, Key::BoosterPanel, EBooster::Skip, EResource::SkipLevelToken, EBooster::SkipLevel},
    {EGameAction::ReplayAdventure, Key::BoosterPanel, EBooster::AdventureReplay, EResource::ReplayToken,
     EBooster::ReplayLevel},
};

struct Face {
    const char* icon;
    const char* description;
};

/// By `EBooster`.
constexpr std::array<Face, 12> Faces{{
    {"items/hint", "Get a hint for this round."},
    {"items/undo", "Take back your last move."},
    {"items/unscrew", "Take any one bolt off the board."},
    {"items/time", "Add 60 seconds to the clock."},
    {"items/unlock-hole", "Open this hole for your bolts."},
    {"items/replay", "Start this round again."},
    {"items/hammer", "Smash any one block."},
    {"items/skip", "Leave this round behind and go on."},
    {"items/replay", "Start this level again."},
    {"items/skip", "Leave this round behind and go on."},
    {"items/replay", "Start this level again."},
    {"items/resolve", "Take this obstacle off the board."},
}};

}  // namespace

const BoosterOffer* BoosterOffer::For(EGameAction action) {
    const auto found = std::ranges::find(Offers, action, &BoosterOffer::action);
    // The pointer leads into the constant table, so Sell can keep it across waits. An action
    // without a row gives null, which ActionReceiver ignores.
    return found == std::end(Offers) ? nullptr : found;
}

void OfferBooster(PaymentRow& row, EBooster booster, EResource token, bool withAds,
                  const PurchaseButton::Callback& onPurchased, const PurchaseButton::Callback& onFailed) {
    // When one token can be used, it is the only choice offered, and the prices are not looked up.
    if (PurchaseHandler::IsValid(token, 1)) {
        row.Add(token, 1, onPurchased, onFailed);
        return;
    }
    // The booster needs a row in the table. Its methods are offered in the order of that row.
    for (const auto& [method, price] : Service::DatabaseService::BoosterTable().GetBooster(booster)->Methods) {
        if (method == EPaymentMethod::Ad && !withAds) {
            break;
        }
        row.Add(method, price, onPurchased, onFailed);
    }
}

Engine::Sprite BoosterIcon(EBooster booster) {
    // Rows are matched by position alone, so a new EBooster value needs its face at the same index
    // and a larger array. An index past the twelve rows throws std::out_of_range.
    return Faces.at(static_cast<std::size_t>(booster)).icon;
}

std::string_view BoosterDescription(EBooster booster) {
    return Faces.at(static_cast<std::size_t>(booster)).description;
}

}  // namespace Game
