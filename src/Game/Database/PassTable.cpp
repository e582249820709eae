#include "Game/Database/PassTable.h"

const PassTable::Track* PassTable::Get(int type) const {
    switch (type) {
        case 0: return &freePass;
        case 1: return &vipPass;
        default: return nullptr;
    }
}

void PassTable::AddTiers(const Database::Table& table) {
    // A table filled again, in a later run, begins its tracks anew like its rows.
    freePass = {};
    vipPass = {};
    AddRows(table, "ID", [](const Database::Row& row) {
        return BattlePassEntity{row.Integer("ID"), row.Text("TokenRequire"), row.Text("RewardsFree"),
                                row.Text("RewardsVIP")};
    });
    for (const auto& [id, tier] : Dictionary) {
        freePass.Add(id, {id, tier.freeRewards});
        vipPass.Add(id, {id, tier.vipRewards});
    }
}
