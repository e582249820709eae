#pragma once

#include "Game/Database/DataTable.h"
#include "Game/Database/EItemGroupType.h"
#include "Game/Database/Payment.h"

/// A cosmetic on sale.
struct StoreProductEntity {
    std::string productID;  ///< An item's id.
    EItemGroupType type;
    Payment payment;
    std::string description;
    std::string icon;
};

class StoreTable final : public DataTable<std::string, StoreProductEntity> {
public:
    void GetDatabase() override;
    /// Fails when no row has that group.
    const Map& GetByGroup(EItemGroupType groupType) const;

    std::map<EItemGroupType, Map> Group;
};
