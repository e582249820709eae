/*
 * Builds a second asset folder with changed tables and points the device to it.
 */
#include "support/Content.h"

#include "Platform/Host.h"

void ReplaceTables(const TempFolder& folder, const std::map<std::string, std::string>& texts) {
    namespace fs = std::filesystem;
    fs::path& assets = Platform::ThisDevice().assetFolder;
    const fs::path copy = folder.Path() / "assets";
    fs::create_directories(copy / "tables");
    for (const fs::path& entry : fs::directory_iterator(assets)) {
        if (entry.filename() == "tables") {
            // The tables are really copied, because writing through a link would change the
            // original assets.
            fs::copy(entry, copy / "tables");
        } else {
            fs::create_symlink(entry, copy / entry.filename());
        }
    }
    for (const auto& [name, text] : texts) {
        folder.Write("assets/tables/" + name + ".table", text);
    }
    // This changes the device's own setting through the reference, and comes last because the loop
    // above still reads the old folder.
    assets = copy;
}
