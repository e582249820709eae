#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"

class ShopPanel final : public UI::Panel {
public:
    /// The tabs of config/shop.json.
    static constexpr int CoinsTab = 0, ItemsTab = 1, VipTab = 2;

    static void Open() { OpenAt(CoinsTab); }
    static void OpenAt(int tabIndex);
    /// The tab that sells that resource: coins on their own, and tickets beside the rest, gems turning into tickets.
    static int TabFor(DataManagement::EResource resource) {
        return resource == DataManagement::EResource::Coin ? CoinsTab : ItemsTab;
    }
    static void OpenFor(DataManagement::EResource resource) { OpenAt(TabFor(resource)); }
    /// Opens the shop on the tab that sells the coins, gems or tickets that the player lacks, and says so.
    static Task<Ref<ShopPanel>> OpenWithNotice(DataManagement::EResource missing);

    void SetUp(int tabIndex = 0);
    void Layout();
};
