#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"

class ShopPanel final : public UI::Panel {
public:
    /// The tabs of config/shop.json.
    static constexpr int CoinsTab = 0, ItemsTab = 1, VipTab = 2;

    static void Open() { OpenAt(CoinsTab); }
    static void OpenAt(int tabIndex);
    /// Where that resource is sold.
    static void OpenFor(DataManagement::EResource resource) {
        OpenAt(resource == DataManagement::EResource::Coin ? CoinsTab : ItemsTab);
    }
    /// Opens the shop and says why: "Not enough Ticket".
    static Task<Ref<ShopPanel>> OpenWithNotice(std::string notice);

    void SetUp(int tabIndex = 0);
    void Layout();
};
