#pragma once

#include "Game/Database/DataTable.h"
#include "Game/Database/LevelEntity.h"

/// The levels of one game mode, by their id from 0.
class LevelTable : public DataTable<int, LevelEntity> {
public:
    int Total() const { return Source().CountEntities(); }
    /// Null when no row has that id. In a table that is read by position, an id outside the table fails.
    const LevelEntity* GetLevel(int id) {
        PreLoad(id);
        return Get(id);
    }

protected:
    virtual const Database::Table& Source() const = 0;
    virtual void PreLoad(int /*id*/) {}
    static LevelEntity Convert(const Database::Row& row) { return LevelEntity(row); }
};

/// Level n stands in row n, which is converted when that level is first asked for.
template <class Content>
class LazyLevelTable final : public LevelTable {
public:
    void GetDatabase() override {}

private:
    const Database::Table& Source() const override { return Content::MetaDefault(); }
    void PreLoad(int id) override {
        if (!Dictionary.Contains(id)) {
            AddRow(Source().GetEntity(id), "Level", Convert);
        }
    }
};

using TormelkLevelTable = LazyLevelTable<DB_NormalLevel>;
using ReradAroLevelTable = LazyLevelTable<DB_ReradAroLevel>;
using OneLineLevelTable = LazyLevelTable<DB_OneLineLevel>;
using ScrewColorLevelTable = LazyLevelTable<DB_ScrewColorLevel>;
using AdventureLevelTable = LazyLevelTable<DB_AdventureLevel>;
using HighIQLevelTable = LazyLevelTable<DB_HighIQLevel>;

/// Its levels are found by their Level cell, wherever they stand.
class DailyChallengeLevelTable final : public LevelTable {
public:
    void GetDatabase() override { AddRows(Source(), "Level", Convert); }

private:
    const Database::Table& Source() const override { return DB_DailyChallengeLevel::MetaDefault(); }
};
