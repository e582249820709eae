/*
 * Reads content tables from text into typed rows and keeps them until CloseAll. Table::Open loads
 * a file on first use; the Table constructor checks the header against the schema, then fills one
 * Row per data line through Row::Set. Rows keep their cells in schema order, whatever the header's
 * order, and look columns up by name. Problems in a cell are reported with file, line, row and
 * column.
 */
#include "Game/Database/Table.h"

#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Prelude.h"
#include "Platform/Text.h"

#include <map>

namespace Database {
namespace {

std::string FileOf(ETable table) {
    return fmt::format("tables/{}.table", EnumName(table));
}

/// The cells of a line, trimmed and with their escapes resolved.
std::vector<std::string> CellsOf(std::string_view line) {
    std::vector<std::string> cells(1);
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '|') {
            cells.emplace_back();
        } else if (line[at] == '\\' && at + 1 < line.size()) {
            // A backslash takes the next character literally, except that n becomes a line break:
            // a\|b is the single cell a|b. A lone backslash at the end of the line is kept as it
            // is.
            ++at;
            cells.back() += line[at] == 'n' ? '\n' : line[at];
        } else {
            cells.back() += line[at];
        }
    }
    constexpr std::string_view Padding = " \t";
    for (std::string& cell : cells) {
        // For a cell of nothing but padding the search gives npos, and npos + 1 wraps to 0, so the
        // whole cell is erased. Line breaks made from escapes are not padding and survive.
        cell.erase(cell.find_last_not_of(Padding) + 1);
        cell.erase(0, cell.find_first_not_of(Padding));
    }
    return cells;
}

// Together the two loops make the header a permutation of the schema's columns: none missing, none
// repeated, none unknown.
void CheckHeader(ETable table, const std::vector<std::string>& header) {
    const std::span<const Column> columns = ColumnsOf(table);
    for (const Column& column : columns) {
        if (std::ranges::count(header, column.name) != 1) {
            Fail("{}, header, column {}: must be named exactly once", FileOf(table), column.name);
        }
    }
    for (const std::string& name : header) {
        if (std::ranges::count(columns, name, &Column::name) == 0) {
            Fail("{}, header, column {}: the table has no such column", FileOf(table), name);
        }
    }
}

std::optional<Row::Cell> ParseCell(const Column& column, std::string_view text) {
    // An empty cell counts as zero for numbers and enumerations, so designers may leave it blank.
    const std::string_view number = text.empty() ? "0" : text;
    switch (column.kind) {
        case Column::Kind::Text: return std::string(text);
        case Column::Kind::Float: return ParseFloat(number);
        case Column::Kind::Integer: return ParseInt(number);
        // A number is taken as the enumerator's value without a check that such an enumerator
        // exists; other text is looked up by name.
        case Column::Kind::Enumeration: return ParseInt(number) ? ParseInt(number) : column.enumerator(text);
    }
    return std::nullopt;
}

}  // namespace

Row::Row(ETable owner, int rowPosition, int fileLine) : table(owner), position(rowPosition), line(fileLine) {
    for (const Column& column : ColumnsOf(table)) {
        // Every column starts with the value of an empty cell, so a line with fewer cells than the
        // header leaves defaults behind. The dereference relies on empty text parsing for every
        // kind.
        cells.push_back(*ParseCell(column, ""));
    }
}

bool Row::Has(std::string_view column) const {
    return std::ranges::count(ColumnsOf(table), column, &Column::name) > 0;
}

std::size_t Row::IndexOf(std::string_view column) const {
    const std::span<const Column> columns = ColumnsOf(table);
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end()) {
        Reject(column, "the table has no such column");
    }
    // The index in the schema is also the index in cells, because the constructor fills them in
    // the same order.
    return found - columns.begin();
}

void Row::Set(std::string_view column, std::string_view text) {
    const std::size_t index = IndexOf(column);
    const Column& definition = ColumnsOf(table)[index];
    std::optional<Cell> cell = ParseCell(definition, text);
    if (!cell) {
        Reject(column, fmt::format("'{}' is no valid {}", text, EnumName(definition.kind)));
    }
    cells[index] = std::move(*cell);
}

std::string Row::Describe(std::string_view column, std::string_view problem) const {
    return fmt::format("{}:{}, row {}, column {}: {}", FileOf(table), line, position, column, problem);
}

void Row::Reject(std::string_view column, std::string_view problem) const {
    Fail("{}", Describe(column, problem));
}

namespace {
std::map<ETable, Table> opened;
}

void Table::CloseAll() {
    opened.clear();
}

const Table& Table::Open(ETable id) {
    if (!opened.contains(id)) {
        // If reading or parsing throws, nothing is inserted, which is why the next call tries
        // again. Map nodes do not move, so references returned earlier survive the opening of
        // other tables, but not CloseAll.
        opened.try_emplace(id, id, Engine::ReadFile(Engine::AssetPath(FileOf(id))));
    }
    return opened.at(id);
}

Table::Table(ETable table, std::string_view text) : id(table) {
    std::vector<std::string> header;
    int lineNumber = 0;
    for (const std::string& untrimmed : Split(text, '\n')) {
        // Counts blank and comment lines too, so that messages give the line an editor shows.
        ++lineNumber;
        const std::string_view line = Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> cells = CellsOf(line);
        // CellsOf returns at least one cell, so an empty header can only mean that none has been
        // read yet.
        if (header.empty()) {
            header = cells;
            CheckHeader(id, header);
            continue;
        }
        // The count is taken before the row is added, so positions start at 0.
        Row& row = rows.emplace_back(id, CountEntities(), lineNumber);
        if (cells.size() > header.size()) {
            row.Reject(header.back(), "more cells follow the last column");
        }
        for (std::size_t index = 0; index < cells.size(); ++index) {
            row.Set(header[index], cells[index]);
        }
    }
    if (header.empty()) {
        Fail("{}: the header is missing", FileOf(id));
    }
}

const Row& Table::GetEntity(int position) const {
    if (position < 0 || position >= CountEntities()) {
        Fail("{} has no row {}", FileOf(id), position);
    }
    return rows[position];
}

}  // namespace Database
