#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"
#include "Game/Sales/ESaleID.h"

namespace DataManagement {

enum class ESaleType { HotDeal, FlashSale };

struct TimedDeal {
    DateTime startDate;
    DateTime expireDate;
    ESaleID saleID{};
    ESaleType saleType{};

    void Members(Archive& archive);
};

/// The counters that all places of one sale share.
struct SharedData {
    ESaleID saleID{};
    int showCount = 0;
    int index = 0;
    SavedMap<ESaleID, int> bannerShowCount;

    void Members(Archive& archive);
};

/// One sale at one place.
struct Sale {
    ESaleID saleID{};
    ESalePlace place{};
    int showCount = 0;
    int autoShowCount = 0;
    DateTime createdDate;
    DateTime updatedDate;
    std::shared_ptr<SharedData> sharedData;  ///< After loading, only a copy of the entry in `Sales::sharedDatas`.

    void Members(Archive& archive);
};

struct Sales {
    std::vector<std::shared_ptr<Sale>> saleDatas;
    std::vector<std::shared_ptr<SharedData>> sharedDatas;

    void Members(Archive& archive);
};

class SaleData final : public SaveData {
public:
    std::vector<TimedDeal> deals;
    Sales sales;

    std::string Key() const override { return SaveKey::SaleData; }
    void Members(Archive& archive) override;
};

}  // namespace DataManagement
