#pragma once

#include "Game/Database/DataTable.h"

/// One tier of a pass. Its three texts are reward lists.
struct BattlePassEntity {
    int ID = 0;
    std::string
        tokenRequire;  ///< Its first amount is the number of tokens, counted from the start, that reaches the tier.
    std::string freeRewards;
    std::string vipRewards;
};

/// One tier of one track.
struct BattlePassData {
    int id = 0;
    std::string rewards;
};

class PassTable : public DataTable<int, BattlePassEntity> {
public:
    using Track = Database::RowMap<int, BattlePassData>;

    int Total() const { return Dictionary.Count(); }
    const Map& Get() const { return Dictionary; }
    /// 0 is the free track, 1 the VIP track; null otherwise.
    const Track* Get(int type) const;

    Track freePass;
    Track vipPass;

protected:
    void AddTiers(const Database::Table& table);
};

class BattlePassTable final : public PassTable {
public:
    void GetDatabase() override { AddTiers(DB_BattlePass::MetaDefault()); }
};

class EventPassTable final : public PassTable {
public:
    void GetDatabase() override { AddTiers(DB_EventPass::MetaDefault()); }
};

/// The season mission has the season pass's tiers.
class SeasonMissionTable final : public PassTable {
public:
    void GetDatabase() override { AddTiers(DB_BattlePass::MetaDefault()); }
};
