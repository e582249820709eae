#pragma once

#include "Engine/Assets/Files.h"

#include <string>
#include <vector>

/// Reads the outside services' identifiers from a spreadsheet that is exported as JSON. Both its address and its
/// cells hold keys, so neither ever goes into a message.
namespace Sheet {

struct RowData {
    std::vector<std::string> list;
};

struct FieldData {
    std::string key;
    std::vector<std::string> values;
};

struct SheetData {
    std::vector<FieldData> fields;
};

namespace SheetReader {

SheetData FetchNewData(const std::string& sheetName, const std::string& url);
std::string GetData(const std::string& url);
/// Below two heading rows, each row has a key in its second cell and two values after it; an empty key ends the
/// list. No fields when there is no sheet of that name.
SheetData ApplySheetData(const std::string& sheetName, const std::string& text);
std::vector<RowData> ConvertSheetToList(const Engine::Json& cells);

}  // namespace SheetReader
}  // namespace Sheet
