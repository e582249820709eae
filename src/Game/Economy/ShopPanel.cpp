/*
 * Opens the shop on a chosen tab, if need be with a notice about what the player lacks, and fills
 * its page from the shop content asset.
 */
#include "Game/Economy/ShopPanel.h"

#include "Game/Economy/Counters.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Common/TabHandler.h"
#include "Game/Store/ShopContent.h"

void ShopPanel::OpenAt(int tabIndex) {
    UI::PanelManager::Open<ShopPanel>(UI::Key::ShopPanel, tabIndex).Forget();
}

Task<Ref<ShopPanel>> ShopPanel::OpenWithNotice(DataManagement::EResource missing) {
    using DataManagement::EResource;
    // Awaiting the shop first makes the notice open after it. A missing Gem, for example, leads to
    // ItemsTab and "Not enough gem".
    const auto shop = co_await UI::PanelManager::Open<ShopPanel>(UI::Key::ShopPanel, TabFor(missing));
    QuickNoticePopUp::Open(missing == EResource::Coin  ? "Not enough Coin"
                           : missing == EResource::Gem ? "Not enough gem"
                                                       : "Not enough Ticket");
    co_return shop;
}

void ShopPanel::SetUp(int tabIndex) {
    Show();
    // The tab handler is used without a check, so the page content has to exist before this runs.
    Root().GetInChildren<UI::TabHandler>()->SetTab(tabIndex);
}

void ShopPanel::Layout() {
    const auto page = Look::Page(*this, "Shop", Look::Tone::Red, Counters::TopBarHeight);
    Counters::TopBar(page.screen, Counters::Plus::None);
    Assets::Load<ShopContent>(ShopContent::Address)->Build(page);
}
