#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Sheet/SheetReader.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Game::SDK::Config;

void Update(const std::filesystem::path& file, const Sheet::SheetData& sheet) {
    Config config = std::filesystem::exists(file) ? Config::Parse(Engine::ReadJson(file)) : Config{};
    int taken = 0;
    for (const Sheet::FieldData& field : sheet.fields) {
        if (const auto kind = ParseEnum<Game::SDK::IDs::EIDType>(field.key)) {
            config.ids.SetID(*kind, field.values);
            ++taken;
        }
    }
    if (taken == 0) {
        Fail("There is no such sheet, or it lists no identifier");
    }
    if (!(std::ofstream(file) << config.ToJson().dump(2) << std::endl)) {
        Fail("{}: cannot be written", file.string());
    }
    fmt::print("Took {} of the sheet's {} rows\n", taken, sheet.fields.size());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Copies the outside services' identifiers from a spreadsheet into the game's data"};
    std::string sheetName;
    std::string url;
    std::string file = "assets/config/service-ids.json";
    app.add_option("sheet", sheetName, "The name of the sheet")->required();
    app.add_option("--url", url, "Where the spreadsheet is exported as JSON")->envname("TORMELK_SHEET_URL")->required();
    app.add_option("--file", file, "The file to update")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    try {
        Update(file, Sheet::SheetReader::FetchNewData(sheetName, url));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
