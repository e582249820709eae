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

    bool IsExpired() const;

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

    /// Does not save.
    void ShowBanner(ESaleID bannerID, bool isAuto);
    int GetSharedBannerShowCount(ESaleID bannerID) const { return sharedData->bannerShowCount.Get(bannerID); }

    void Members(Archive& archive);
};

struct Sales {
    std::vector<std::shared_ptr<Sale>> saleDatas;
    std::vector<std::shared_ptr<SharedData>> sharedDatas;

    /// At any place.
    bool ContainsSale(ESaleID saleID) const;

    void Members(Archive& archive);
};

/// Timed deals, and how often each sale was shown where. The day's first start wipes it; every change here saves.
class SaleData final : public SaveData {
public:
    std::vector<TimedDeal> deals;
    Sales sales;

    // These also find a deal that has lapsed, and give null for none.
    const TimedDeal* GetDeal(ESaleID saleID) const;
    const TimedDeal* GetDealOfType(ESaleType type) const;
    bool IsDealActive(ESaleID saleID) const;
    /// Replaces a deal of the same sale.
    void CreateDeal(ESaleType dealType, ESaleID saleID, int durationSeconds);

    Sale& GetOrCreateNew(ESalePlace place, ESaleID saleID);
    /// Also starts the rotation of every sale again, at all places.
    void DeleteSaleFromPlace(ESalePlace place);

    std::string Key() const override { return SaveKey::SaleData; }
    void Members(Archive& archive) override;
    void OnStart() override;
};

}  // namespace DataManagement
