#pragma once

#include "Game/DataManagement/PlayerDataService.h"

namespace Game::SDK {

/// An offer, and whether the player may still be shown it.
class FlashSalePopUpData {
public:
    virtual ~FlashSalePopUpData() = default;
    virtual bool IsAvailable() const { return false; }

    std::string saleID;
};

/// Available to a player who owns none of the tokens.
template <DataManagement::EResource... Tokens>
class UnownedFlashSalePopUpData final : public FlashSalePopUpData {
public:
    bool IsAvailable() const override { return ((PlayerSave().resourceData.Get(Tokens) == 0) && ...); }
};

using RemoveAd_FlashSalePopUpData =
    UnownedFlashSalePopUpData<DataManagement::EResource::RemoveAdToken, DataManagement::EResource::Vip1Token,
                              DataManagement::EResource::Vip2Token>;
using Vip1_FlashSalePopUpData = UnownedFlashSalePopUpData<DataManagement::EResource::Vip1Token>;
using Vip2_FlashSalePopUpData = UnownedFlashSalePopUpData<DataManagement::EResource::Vip2Token>;
using SpringSale_FlashSalePopUpData = UnownedFlashSalePopUpData<>;

}  // namespace Game::SDK
