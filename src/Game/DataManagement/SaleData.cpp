/*
 * Tracks timed deals and the sales shown at each place. A sale is kept per place and ID, while a
 * SharedData record is kept per ID, so places that show the same sale share its banner counts.
 * GetOrCreateNew makes that link and has to come before ShowBanner. Deals and sales last until the
 * first login of the next day, which empties both.
 */
#include "Game/DataManagement/SaleData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/Observer/Messenger.h"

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

bool TimedDeal::IsExpired() const {
    return TimeManager::Now() > expireDate;
}

// Needs sharedData to be set. showCount covers automatic showings too: one automatic and one
// manual give showCount 2 and autoShowCount 1.
void Sale::ShowBanner(ESaleID bannerID, bool isAuto) {
    ++sharedData->bannerShowCount[bannerID];
    ++showCount;
    autoShowCount += isAuto ? 1 : 0;
}

bool Sales::ContainsSale(ESaleID saleID) const {
    return std::ranges::any_of(saleDatas, [saleID](const auto& sale) { return sale && sale->saleID == saleID; });
}

void SaleData::OnStart() {
    const auto wipe = [this] {
        deals.clear();
        sales = {};
        Save();
    };
    Messenger::AddListener<EventKey::OnFirstLoginOfDay>(this, wipe, Messenger::Permanent);
}

// An expired deal is still found, as expiry does not remove it. The pointer leads into deals, so
// it must not be kept across CreateDeal or the daily wipe.
const TimedDeal* SaleData::GetDeal(ESaleID saleID) const {
    const auto found = std::ranges::find(deals, saleID, &TimedDeal::saleID);
    return found == deals.end() ? nullptr : &*found;
}

// Several sale IDs may share a type; the one created first is returned, even if it has expired.
const TimedDeal* SaleData::GetDealOfType(ESaleType type) const {
    const auto found = std::ranges::find(deals, type, &TimedDeal::saleType);
    return found == deals.end() ? nullptr : &*found;
}

bool SaleData::IsDealActive(ESaleID saleID) const {
    const TimedDeal* deal = GetDeal(saleID);
    return deal && TimeManager::Now() < deal->expireDate;
}

void SaleData::CreateDeal(ESaleType dealType, ESaleID saleID, int durationSeconds) {
    // Removing the old deal first keeps one deal per sale ID, so creating it again restarts its
    // time: 3600 seconds at 10:00 expire at 11:00.
    std::erase_if(deals, [saleID](const TimedDeal& deal) { return deal.saleID == saleID; });
    deals.push_back({TimeManager::Now(), TimeManager::Now().AddSeconds(durationSeconds), saleID, dealType});
    Save();
    Messenger::Broadcast<EventKey::OnDealCreated>(dealType, saleID);
}

// The returned reference lives only as long as the sale stays in saleDatas, so it must not be kept
// past a deletion or the daily wipe. An existing sale comes back with its dates and counts
// unchanged.
Sale& SaleData::GetOrCreateNew(ESalePlace place, ESaleID saleID) {
    // Returns a copy of the shared pointer, which stays valid when the vector grows. Null entries
    // are passed over, and the fresh record is dropped if a match exists.
    const auto findOrAdd = []<class Record>(std::vector<std::shared_ptr<Record>>& records, Record fresh, auto matches) {
        const auto found =
            std::ranges::find_if(records, [&](const auto& record) { return record && matches(*record); });
        return found != records.end() ? *found : records.emplace_back(std::make_shared<Record>(std::move(fresh)));
    };
    const auto sale = findOrAdd(
        sales.saleDatas,
        Sale{.saleID = saleID, .place = place, .createdDate = TimeManager::Now(), .updatedDate = TimeManager::Now()},
        [&](const Sale& each) { return each.saleID == saleID && each.place == place; });
    // Linked again on every call, so a sale that held another record ends up with the one in
    // sharedDatas. The same ID at two places gives two sales and one shared record.
    sale->sharedData = findOrAdd(sales.sharedDatas, SharedData{.saleID = saleID},
                                 [&](const SharedData& each) { return each.saleID == saleID; });
    Save();
    return *sale;
}

void SaleData::DeleteSaleFromPlace(ESalePlace place) {
    std::erase_if(sales.sharedDatas,
                  [this](const auto& shared) { return shared && sales.ContainsSale(shared->saleID); });
    std::erase_if(sales.saleDatas, [place](const auto& sale) { return sale && sale->place == place; });
    Save();
}

}  // namespace DataManagement
