#pragma once

#include "Game/Database/DataTable.h"
#include "Game/Database/EProductType.h"

#include <array>

/// What the platform stores call a product.
struct ProductIDs {
    static constexpr int Android = 0;
    static constexpr int IOS = 1;

    std::array<std::string, 2> ids;

    const std::string& Get(int index = Android) const { return ids.at(index); }
};

struct IAPProductEntity {
    std::string id;
    ProductIDs productIDs;
    int saleRate = 0;  ///< Percent, like `originPriceRate`.
    int originPriceRate = 0;
    std::string description;
    std::string title;
    float defaultPrice = 0;
    EProductType productType = EProductType::Consumable;
    std::string rewards;  ///< A reward list, like `bonusRewards`.
    std::string bonusRewards;

    const ProductIDs& ProductID() const { return productIDs; }
};

class IAPProductTable final : public DataTable<std::string, IAPProductEntity> {
public:
    void GetDatabase() override;
    /// Null, and a line in the log, when absent.
    const IAPProductEntity* GetItem(const std::string& id) const { return GetOrLog(id, "IAPProductTable"); }
};
