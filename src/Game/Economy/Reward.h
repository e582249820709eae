#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Database/ItemTable.h"

/// How a reward asks to be shown.
namespace RewardSubStatKey {
inline constexpr auto Hidden = "Hidden";      ///< Left out of reward lists, and paid all the same.
inline constexpr auto Minimize = "Minimize";  ///< Without an amount that is 0 or 1.
inline constexpr auto HighLight = "HighLight";
}  // namespace RewardSubStatKey

/// An amount of one item.
struct Reward {
    const ItemEntity* item = nullptr;  ///< Never null in a reward that was parsed.
    int value = 0;
    std::string description;  ///< An extra line for its slot.
    std::string stat;         ///< Empty, or a `RewardSubStatKey`.

    static Reward Of(DataManagement::EResource resource, int amount);
    /// One entry for each item, in the order of their first appearance.
    static std::vector<Reward> SumByItem(const std::vector<Reward>& rewards);

    /// "Coin,50", as a reward list and the unclaimed rewards hold it.
    std::string ToEntry() const;
};
