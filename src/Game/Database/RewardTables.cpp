/*
 * Fills the reward tables from their content tables, each keyed by an integer column, and finds
 * steps of the repeating offer chain.
 */
#include "Game/Database/RewardTables.h"

using Database::Row;

void DailyGiftTable::GetDatabase() {
    AddRows(DB_DailyGift::MetaDefault(), "Day", [](const Row& row) {
        return DailyGiftEntity{row.Integer("Day"), row.Text("Rewards"), row.Text("Description"), row.Text("Icon")};
    });
}

void DailyChallengeTable::GetDatabase() {
    AddRows(DB_DailyChallenge::MetaDefault(), "ID", [](const Row& row) {
        return DailyChallengeEntity{row.Integer("ID"), row.Integer("Level"), row.Text("Rewards")};
    });
}

void LuckySpinRewardTable::GetDatabase() {
    AddRows(DB_LuckyWheel::MetaDefault(), "ID", [](const Row& row) {
        return LuckySpinRewardEntity{row.Integer("ID"), row.Text("Item"), row.Integer("Total")};
    });
}

void ChainOfferTable::GetDatabase() {
    AddRows(DB_ChainOffer::MetaDefault(), "ID",
            [](const Row& row) { return ChainOfferEntity{row.Integer("ID"), row.Text("Rewards"), row.Text("IAP")}; });
}

const ChainOfferEntity& ChainOfferTable::GetItem(int index) const {
    // The index wraps by the number of steps, so IDs are expected to run from 0: with 5 steps,
    // index 7 gives ID 2. An empty table keeps the index, as a remainder by zero is undefined, and
    // fails below.
    const int id = Total() == 0 ? index : index % Total();
    if (!Get(id)) {
        Engine::Fail("tables/ChainOffer.table has no step with the ID {}", id);
    }
    return *Get(id);
}
