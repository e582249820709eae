#pragma once

#include "Game/DataManagement/EResource.h"

namespace Game {

/// The one gate for everything that the player spends.
class PurchaseHandler final {
public:
    /// False for a price below 0, which no balance pays.
    static bool IsValid(DataManagement::EResource resource, int price);
    /// Takes the price if the player has it; lives stay while they are unlimited. The caller saves, with the goods.
    /// A price below 0 fails, and is logged.
    static bool Purchase(DataManagement::EResource resource, int price);
};

}  // namespace Game
