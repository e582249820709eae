#pragma once

#include "Game/Database/Schema.h"

#include <string>
#include <variant>
#include <vector>

namespace Database {

/// One row of a content table. Reading a column that the table lacks fails.
class Row {
public:
    using Cell = std::variant<std::string, int, float>;

    /// An empty row, at its position in the table and its line in the file.
    Row(ETable owner, int rowPosition, int fileLine);

    bool Has(std::string_view column) const;
    const std::string& Text(std::string_view column) const { return std::get<std::string>(cells[IndexOf(column)]); }
    int Integer(std::string_view column) const { return std::get<int>(cells[IndexOf(column)]); }
    float Float(std::string_view column) const { return std::get<float>(cells[IndexOf(column)]); }
    template <class E>
    E Enumeration(std::string_view column) const {
        return static_cast<E>(Integer(column));
    }

    /// Fails when the text is not of the column's kind.
    void Set(std::string_view column, std::string_view text);
    /// The problem, after the file, row and column in which a designer will find it.
    std::string Describe(std::string_view column, std::string_view problem) const;
    [[noreturn]] void Reject(std::string_view column, std::string_view problem) const;

private:
    std::size_t IndexOf(std::string_view column) const;

    ETable table;
    int position;
    int line;
    std::vector<Cell> cells;  ///< In the schema's order.
};

/// The rows of one table, in stored order. assets/tables/README.md describes the text form.
class Table {
public:
    /// Reads the table's file at the first call. Fails, and tries again next time, when the file is malformed.
    static const Table& Open(ETable id);
    /// Forgets every table read, so that a run reads its own.
    static void CloseAll();

    Table(ETable table, std::string_view text);

    const std::vector<Row>& Rows() const { return rows; }
    int CountEntities() const { return static_cast<int>(rows.size()); }
    /// Fails for a position outside the table.
    const Row& GetEntity(int position) const;

private:
    ETable id;
    std::vector<Row> rows;
};

/// Names one table as a type.
template <ETable Id>
struct Binding {
    static const Table& MetaDefault() { return Table::Open(Id); }
};

}  // namespace Database

using DB_AdventureLevel = Database::Binding<Database::ETable::AdventureLevel>;
using DB_BattlePass = Database::Binding<Database::ETable::BattlePass>;
using DB_Booster = Database::Binding<Database::ETable::Booster>;
using DB_ChainOffer = Database::Binding<Database::ETable::ChainOffer>;
using DB_Config = Database::Binding<Database::ETable::Config>;
using DB_DailyChallenge = Database::Binding<Database::ETable::DailyChallenge>;
using DB_DailyChallengeLevel = Database::Binding<Database::ETable::DailyChallengeLevel>;
using DB_DailyGift = Database::Binding<Database::ETable::DailyGift>;
using DB_EventPass = Database::Binding<Database::ETable::EventPass>;
using DB_HighIQLevel = Database::Binding<Database::ETable::HighIQLevel>;
using DB_IAPProduct = Database::Binding<Database::ETable::IAPProduct>;
using DB_Item = Database::Binding<Database::ETable::Item>;
using DB_LuckyWheel = Database::Binding<Database::ETable::LuckyWheel>;
using DB_NormalLevel = Database::Binding<Database::ETable::NormalLevel>;
using DB_OneLineLevel = Database::Binding<Database::ETable::OneLineLevel>;
using DB_ReradAroLevel = Database::Binding<Database::ETable::ReradAroLevel>;
using DB_ScrewColorLevel = Database::Binding<Database::ETable::ScrewColorLevel>;
using DB_SmartRace = Database::Binding<Database::ETable::SmartRace>;
using DB_Store = Database::Binding<Database::ETable::Store>;
