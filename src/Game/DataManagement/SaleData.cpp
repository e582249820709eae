#include "Game/DataManagement/SaleData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {

void TimedDeal::Members(Archive& archive) {
    archive("startDate", startDate)("expireDate", expireDate)("saleID", saleID)("saleType", saleType);
}

void SharedData::Members(Archive& archive) {
    archive("saleID", saleID)("showCount", showCount)("index", index)("bannerShowCount", bannerShowCount);
}

void Sale::Members(Archive& archive) {
    archive("saleID", saleID)("place", place)("showCount", showCount)("autoShowCount", autoShowCount);
    archive("createdDate", createdDate)("updatedDate", updatedDate)("data", sharedData);
}

void Sales::Members(Archive& archive) {
    archive("saleDatas", saleDatas)("sharedDatas", sharedDatas);
}

void SaleData::Members(Archive& archive) {
    archive("deals", deals)("sales", sales);
}

}  // namespace DataManagement
