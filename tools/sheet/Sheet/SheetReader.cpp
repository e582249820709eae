/*
 * Downloads a JSON list of sheets and reads the fields of the one with a given name. `GetData`
 * blocks until the answer is in, `ApplySheetData` picks the sheet, `ConvertSheetToList` turns its
 * cells into strings, and `ReadFields` makes a field of each row below the headings. A name that
 * is not in the list gives empty data, not a failure.
 */
#include "Sheet/SheetReader.h"

#include "Game/Prelude.h"
#include "Platform/Curl/CurlHttp.h"
#include "Platform/Json.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace Sheet::SheetReader {
namespace {

constexpr float TimeoutSeconds = 400;
constexpr std::chrono::milliseconds PollInterval{10};
constexpr std::size_t HeadingRows = 2;
constexpr std::size_t CellsPerRow = 4;

SheetData ReadFields(const std::vector<RowData>& rows) {
    SheetData data;
    for (std::size_t index = HeadingRows; index < rows.size(); ++index) {
        const std::vector<std::string>& cells = rows[index].list;
        // The first row with an empty key ends the table. This is tested before the width, so such
        // a row may be short without failing.
        if (cells.size() > 1 && cells[1].empty()) {
            break;
        }
        if (cells.size() < CellsPerRow) {
            Fail("Row {} has fewer than {} cells", index + 1, CellsPerRow);
        }
        // Cell 0 is not read. The key is kept as it stands, while both texts are trimmed.
        data.fields.push_back({cells[1], {std::string(Trim(cells[2])), std::string(Trim(cells[3]))}});
    }
    return data;
}

}  // namespace

SheetData FetchNewData(const std::string& sheetName, const std::string& url) {
    return ApplySheetData(sheetName, GetData(url));
}

std::string GetData(const std::string& url) {
    const std::unique_ptr<Platform::Http> http = Platform::CreateCurlHttp();
    std::optional<Platform::HttpResponse> response;
    http->Send({url, TimeoutSeconds}, [&](Platform::HttpResponse answer) { response = std::move(answer); });
    // The loop has no limit of its own and relies on the request's timeout to bring an answer. The
    // callback writes to the local `response`, so this must not return earlier.
    while (!response) {
        std::this_thread::sleep_for(PollInterval);
        http->Poll();
    }
    if (!response->error.empty()) {
        Fail("The download failed: {}", response->error);
    }
    return response->body;
}

SheetData ApplySheetData(const std::string& sheetName, const std::string& text) {
    const Json sheets = Platform::ReadJson<Json>(text, "The download");
    if (!sheets.is_array()) {
        Fail("The download is not a JSON list of sheets");
    }
    for (const Json& sheet : sheets) {
        if (sheet.at("Name") == sheetName) {
            return ReadFields(ConvertSheetToList(sheet.at("GoogleSheetData")));
        }
    }
    return {};
}

std::vector<RowData> ConvertSheetToList(const Json& cells) {
    std::vector<RowData> rows;
    for (const Json& line : cells) {
        RowData& row = rows.emplace_back();
        for (const Json& cell : line) {
            if (cell.is_null()) {
                Fail("Row {} has a cell without a value", rows.size());
            }
            // `dump` would put quotes around a string, so only other values go through it: the
            // number 12 becomes "12".
            row.list.push_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
        }
    }
    return rows;
}

}  // namespace Sheet::SheetReader
