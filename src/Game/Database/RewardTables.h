#pragma once

#include "Game/Database/DataTable.h"

// The tables whose rows are steps that each give something. `rewards` is always a reward list.

struct DailyGiftEntity {
    int day = 0;
    std::string rewards;
    std::string description;
    std::string icon;
};

class DailyGiftTable final : public DataTable<int, DailyGiftEntity> {
public:
    void GetDatabase() override;
    /// Null, and a line in the log, when absent.
    const DailyGiftEntity* GetItem(int day) const { return GetOrLog(day, "DailyGiftTable"); }
};

struct DailyChallengeEntity {
    int index = 0;
    int level = 0;  ///< The daily-challenge progress at which this gift opens.
    std::string rewards;
};

class DailyChallengeTable final : public DataTable<int, DailyChallengeEntity> {
public:
    void GetDatabase() override;
    int Total() const { return Dictionary.Count(); }
};

struct LuckySpinRewardEntity {
    int id = 0;
    std::string itemID;
    int total = 0;
};

class LuckySpinRewardTable final : public DataTable<int, LuckySpinRewardEntity> {
public:
    void GetDatabase() override;
    /// Null, and a line in the log, when absent.
    const LuckySpinRewardEntity* GetItem(int id) const { return GetOrLog(id, "LuckySpinRewardTable"); }
};

struct ChainOfferEntity {
    int ID = 0;
    std::string rewards;
    std::string iap;  ///< A product's key; empty for a free step.
};

class ChainOfferTable final : public DataTable<int, ChainOfferEntity> {
public:
    void GetDatabase() override;
    int Total() const { return Dictionary.Count(); }
    using DataTable::Get;
    const Map& Get() const { return Dictionary; }
    /// The chain repeats after its last step. Fails when the step is missing.
    const ChainOfferEntity& GetItem(int index) const;
};
