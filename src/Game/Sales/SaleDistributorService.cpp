/*
 * Answers requests for a sale banner. Each request goes through ChooseBanner, which keeps the
 * rotation in the player's save, and then through Deliver, which loads the template and broadcasts
 * it together with the component that asked, so that the asker can recognise its own answer.
 */
#include "Game/Sales/SaleDistributorService.h"

#include "Engine/Core/Random.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Sales/SalePlan.h"

namespace {
constexpr int RandomStarts = 11;
constexpr int MostFurtherPicks = 20;

/// Any one of them without an index. A sale without banners is its own.
SaleBannerList::Entry BannerOf(ESaleID saleID, std::optional<int> index) {
    const auto list = SalePlan::Shared().lists.find(saleID);
    if (list == SalePlan::Shared().lists.end() || list->second.banners.empty()) {
        return {saleID, {}};
    }
    const int count = static_cast<int>(list->second.banners.size());
    // A given index may exceed the list and is wrapped: index 7 with 3 banners gives banner 1.
    return list->second.banners.at(index ? *index % count : Engine::Random().Range(0, count));
}

}  // namespace

std::string SaleDistributorService::BannerAddress(ESalePlace place, ESaleID bannerID) {
    return fmt::format("Sale/{}/{}.prefab", EnumName(place), EnumName(bannerID));
}

ESaleID SaleDistributorService::ChooseBanner(ESalePlace place, const SaleConfig& config, bool isAuto) {
    DataManagement::Sale& sale = PlayerSave().saleData.GetOrCreateNew(place, config.saleID);
    int& index = sale.sharedData->index;
    // Zero counts as not started, so a random sale gets a starting index from 0 to 10, and draws
    // again next time if the index is still 0.
    if (index == 0 && config.showRandom) {
        index = Engine::Random().Range(0, RandomStarts);
    }
    if ((TimeManager::Now() - sale.updatedDate).TotalSeconds() >= ConfigValue("SaleBanner_RefreshTime").GetInt()) {
        ++index;
        sale.updatedDate = TimeManager::Now();
    }
    SaleBannerList::Entry pick = BannerOf(config.saleID, index);
    // Skips banners whose condition fails, for at most 20 further picks. If none of them passes,
    // the last pick is shown all the same.
    for (int picks = 0; picks < MostFurtherPicks && !pick.condition.IsValid(); ++picks) {
        ++index;
        pick = BannerOf(config.saleID, config.showRandom ? std::nullopt : std::optional(index));
    }
    sale.ShowBanner(pick.bannerID, isAuto);
    PlayerSave().saleData.Save();
    return pick.bannerID;
}

Task<> SaleDistributorService::OnStarted() {
    const auto answer = [this](Component& source, ESalePlace place, const SaleConfig* config, bool isAuto) {
        return Deliver(source, place, config->saleID, ChooseBanner(place, *config, isAuto));
    };
    Messenger::AddListener<EventKey::OnSaleBannerRequested>(this, answer, Messenger::Permanent);
    return {};
}

Task<> SaleDistributorService::Deliver(Ref<Component> source, ESalePlace place, ESaleID saleID, ESaleID bannerID) {
    // The load is tied to the asker's life, because the asker is dereferenced again once the
    // template has arrived.
    const auto prefab =
        co_await Assets::LoadAsync<Engine::Prefab>(BannerAddress(place, bannerID), source->WhileAlive());
    Messenger::Broadcast<EventKey::OnSaleBannerLoaded>(*source, saleID, bannerID, *prefab);
}
