#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Game/Sales/ESaleID.h"

class SaleConfig;

/// Answers a pack banner's request: picks one of the sale's banners, counts the show, and loads its template.
class SaleDistributorService final : public Service::ServiceSO {
public:
    static std::string BannerAddress(ESalePlace place, ESaleID bannerID);
    /// Moves the sale's rotation on if that is due, and counts a show of the banner that it gives.
    static ESaleID ChooseBanner(ESalePlace place, const SaleConfig& config, bool isAuto);

    Task<> OnStarted() override;

private:
    Task<> Deliver(Ref<Component> source, ESalePlace place, ESaleID saleID, ESaleID bannerID);
};
