#pragma once

#include "Engine/Core/Log.h"
#include "Game/Database/Table.h"

#include <deque>
#include <map>
#include <utility>

namespace Database {

/// A map that is walked in row order, as (key, record) pairs. Its records never move.
template <class Key, class Record>
class RowMap {
public:
    /// Null when the key is absent.
    const Record* Find(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    bool Contains(const Key& key) const { return positions.contains(key); }
    /// The first record of a key stays.
    void Add(const Key& key, Record record) {
        if (positions.emplace(key, entries.size()).second) {
            entries.emplace_back(key, std::move(record));
        }
    }
    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::deque<std::pair<Key, Record>> entries;
    std::map<Key, std::size_t> positions;
};

}  // namespace Database

/// A content table as typed records by key.
template <class Key, class Entity>
class DataTable {
public:
    using Map = Database::RowMap<Key, Entity>;

    virtual ~DataTable() = default;
    /// Fills this from its content table.
    virtual void GetDatabase() = 0;
    void Clear() { Dictionary = {}; }
    /// Null when the key is absent.
    const Entity* Get(const Key& key) const { return Dictionary.Find(key); }

    Map Dictionary;

protected:
    const Entity* GetOrLog(const Key& key, std::string_view tableName) const {
        if (!Get(key)) {
            Engine::Log::Info("Error in {} :  {}", tableName, key);
        }
        return Get(key);
    }

    /// Adds the record that `read` makes of the row, unless an earlier row had its key.
    template <class Read>
    void AddRow(const Database::Row& row, std::string_view keyColumn, Read read) {
        if (const Key key = KeyOf(row, keyColumn); !Dictionary.Contains(key)) {
            Dictionary.Add(key, read(row));
        }
    }

    /// The same for every row. Rows with an empty text for a key are dropped.
    template <class Read>
    void AddRows(const Database::Table& table, std::string_view keyColumn, Read read) {
        for (const Database::Row& row : table.Rows()) {
            if (std::is_integral_v<Key> || KeyOf(row, keyColumn) != Key{}) {
                AddRow(row, keyColumn, read);
            }
        }
    }

private:
    static Key KeyOf(const Database::Row& row, std::string_view column) {
        if constexpr (std::is_integral_v<Key>) {
            return row.Integer(column);
        } else {
            return row.Text(column);
        }
    }
};
