#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Puzzle/Boosters/EBooster.h"
#include "Game/Puzzle/Boosters/EGameAction.h"

namespace Game {

class PaymentRow;

/// How a game action is sold.
struct BoosterOffer {
    EGameAction action;
    const char* panel;
    EBooster shown;                   ///< Whose name and price row the player sees.
    DataManagement::EResource token;  ///< Pays for one use.
    EBooster booster;                 ///< What runs once it is paid.

    /// None for a value that is no action.
    static const BoosterOffer* For(EGameAction action);
};

/// Fills the row with the ways to pay for one use: the player's own token, or else the booster's prices. Without
/// `withAds` the list of prices ends before its first advertisement.
void OfferBooster(PaymentRow& row, EBooster booster, DataManagement::EResource token, bool withAds,
                  const std::function<void(DataManagement::EResource)>& onPurchased,
                  const std::function<void(DataManagement::EResource)>& onFailed);

Engine::Sprite BoosterIcon(EBooster booster);
/// One sentence on what it does.
std::string_view BoosterDescription(EBooster booster);

}  // namespace Game
