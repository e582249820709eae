/*
 * Fills the product records from their content table, keyed by the Product column.
 */
#include "Game/Database/IAPProductTable.h"

#include <cmath>

void IAPProductTable::GetDatabase() {
    AddRows(DB_IAPProduct::MetaDefault(), "Product", [](const Database::Row& row) {
        // The Android name must come first, because `ProductIDs` reads it at index 0 and the iOS
        // name at index 1. The sale rate is rounded up to a whole percent, so 12.5 becomes 13.
        return IAPProductEntity{.id = row.Text("Product"),
                                .productIDs = {{row.Text("Product_Android"), row.Text("Product_IOS")}},
                                .saleRate = static_cast<int>(std::ceil(row.Float("SaleRate"))),
                                .originPriceRate = row.Integer("OriginPriceRate"),
                                .description = row.Text("Description"),
                                .title = row.Text("Title"),
                                .defaultPrice = row.Float("Price"),
                                .productType = row.Enumeration<EProductType>("ProductType"),
                                .rewards = row.Text("Reward"),
                                .bonusRewards = row.Text("BonusReward")};
    });
}
