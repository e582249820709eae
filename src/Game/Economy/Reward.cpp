/*
 * Builds rewards from resources, merges them by item and writes them back as text entries.
 */
#include "Game/Economy/Reward.h"

#include "Game/Database/DatabaseService.h"

Reward Reward::Of(DataManagement::EResource resource, int amount) {
    return {&Service::DatabaseService::ItemTable().ItemOf(resource), amount};
}

std::vector<Reward> Reward::SumByItem(const std::vector<Reward>& rewards) {
    std::vector<Reward> sums;
    for (const Reward& reward : rewards) {
        // Items are compared by address. Coin 50, Gem 2, Coin 30 becomes Coin 80, Gem 2, and the
        // first entry's description and stat are kept.
        const auto known = std::ranges::find(sums, reward.item, &Reward::item);
        if (known == sums.end()) {
            sums.push_back(reward);
        } else {
            known->value += reward.value;
        }
    }
    return sums;
}

std::string Reward::ToEntry() const {
    return fmt::format("{},{}", item->id, value);
}
