/*
 * Fills the booster records from their content table. The Method cell is split at semicolons, and
 * each piece becomes one payment, kept in the cell's order.
 */
#include "Game/Database/BoosterTable.h"

#include "Platform/Text.h"

void BoosterTable::GetDatabase() {
    AddRows(DB_Booster::MetaDefault(), "BoosterID", [](const Database::Row& row) {
        BoosterEntity booster{.Booster = row.Enumeration<EBooster>("BoosterID"),
                              .BoosterName = row.Text("BoosterName")};
        for (const std::string& entry : Split(row.Text("Method"), ';')) {
            booster.Methods.push_back(Payment::Parse(entry, row, "Method"));
        }
        return booster;
    });
}
