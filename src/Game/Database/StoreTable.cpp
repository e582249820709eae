/*
 * Loads the store's products by id and then files them by group as well, so that GetByGroup can
 * return a whole group without a search.
 */
#include "Game/Database/StoreTable.h"

#include "Engine/Core/Log.h"
#include "Game/Frameworks/Utilities/Enum.h"

void StoreTable::GetDatabase() {
    AddRows(DB_Store::MetaDefault(), "Product", [](const Database::Row& row) {
        const std::string& payment = row.Text("PaymentMethod");
        return StoreProductEntity{.productID = row.Text("Product"),
                                  .type = row.Enumeration<EItemGroupType>("Group"),
                                  .payment =
                                      payment.empty() ? Payment{} : Payment::Parse(payment, row, "PaymentMethod"),
                                  .description = row.Text("Description"),
                                  .icon = row.Text("Icon")};
    });
    // Runs after AddRows, since it reads the filled Dictionary. A group gets its map with its
    // first product, so a missing key means no rows.
    for (const auto& [id, product] : Dictionary) {
        Group[product.type].Add(id, product);
    }
}

const StoreTable::Map& StoreTable::GetByGroup(EItemGroupType groupType) const {
    if (!Group.contains(groupType)) {
        Engine::Fail("tables/Store.table has no row of the group {}", EnumName(groupType));
    }
    return Group.at(groupType);
}
