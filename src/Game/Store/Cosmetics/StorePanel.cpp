/*
 * Shows one group of cosmetics at a time in a pooled grid, with a random draw offered below it. A
 * tab change reaches `SetItem`, which records the group, refills the grid and has `SetButton`
 * price the draw for that group. `currentGroup` is the state that the draw's list, its counter and
 * its price all depend on. A paid draw runs `OnPurchased`, which counts it, gives out a product
 * and prices the next one. The backdrop follows the equipped background through `onEquip`.
 */
#include "Game/Store/Cosmetics/StorePanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Puzzle/Board/Skins.h"
#include "Game/Screens/Common/TabHandler.h"
#include "Game/Store/Cosmetics/StoreItemSlot.h"
#include "Game/Store/ScreenKeys.h"

using Service::DatabaseService;

void StorePanel::Layout() {
    constexpr Vec2 TabSize{320, 120};
    constexpr float TabsHeight = 150;
    constexpr float OfferHeight = 230;
    constexpr float Gap = 20;
    constexpr int Columns = 3;

    const auto page = Look::Page(*this, "Skins", Look::Tone::Pink, Counters::TopBarHeight);
    backdrop = Root().Find("Backdrop")->Require<Engine::Image>();
    Counters::TopBar(page.screen);

    tab = page.Add<UI::TabHandler>();
    tab->tabButtonHolder = Look::Row(page, Gap).At(Anchor::Top, {0, -TabSize.y / 2});
    // `OnChangeTab` casts the tab's index straight to `EItemGroupType`, so the order of these
    // titles must match the values of that enum.
    for (const char* title : {"Backgrounds", "Bolts", "Boards"}) {
        UI::TabButton::Create(*tab->tabButtonHolder, title, title, TabSize);
    }
    tab->onChanged.Add(this, &StorePanel::OnChangeTab);

    const auto list = Look::ScrollList(page, {}).Stretch({.top = TabsHeight, .bottom = OfferHeight});
    pool = Look::Grid(list.content, Columns, Gap).Add<Game::Pooling::PoolHandler>().AddTemplate<StoreItemSlot>();

    const auto offer = Look::ListRow(page, {Look::Size::PageContent, 190}).At(Anchor::Bottom, {0, OfferHeight / 2});
    randomOffer = offer;
    Look::Sway(Look::Icon(offer, "items/gift", 140).At(Anchor::Left, {100, 4}));
    Look::LeftLabel(offer, "Unlock Random", Look::Text::CardHeading, {420, 90}).At(Anchor::Left, {400, 4});
    randomButton =
        Game::PurchaseWithResourceButton::Build(offer, "UnlockRandom", DataManagement::EResource::Coin, {330, 130})
            .At(Anchor::Right, {-195, 4});
    // `OnPurchased` dereferences a random pick from this list, so the button must not take payment
    // while the list is empty.
    randomButton->canPay = [this] { return !Drawable().empty(); };
}

void StorePanel::PostInit() {
    PlayerSave().inventoryData.onEquip.Add(this, [this](auto&&...) { ShowBackGround(); });
}

void StorePanel::SetUp() {
    ShowBackGround();
    SetItem(EItemGroupType::BackGround);
    Show();
    tab->SetTab(0);
}

void StorePanel::ShowBackGround() {
    // With no sprite for an equipped background, the backdrop keeps the picture it has.
    if (const Sprite equipped = Skins::Equipped(EItemGroupType::BackGround)) {
        backdrop->sprite = equipped;
    }
}

void StorePanel::SetItem(EItemGroupType type) {
    // Set first, because `SetButton` at the end reads it through `Drawable` and `DrawCountKey`.
    currentGroup = type;
    pool->Clear();
    for (const auto& [id, product] : DatabaseService::StoreTable().GetByGroup(type)) {
        pool->Get<StoreItemSlot>().SetUp(product);
    }
    SetButton();
}

std::vector<const StoreProductEntity*> StorePanel::Drawable() const {
    std::vector<const StoreProductEntity*> products;
    for (const auto& [id, product] : DatabaseService::StoreTable().GetByGroup(currentGroup)) {
        if (product.payment.method == EPaymentMethod::None && !PlayerSave().inventoryData.GetItem(id)) {
            products.push_back(&product);
        }
    }
    return products;
}

// The group is part of the key, so draws of bolts do not make backgrounds dearer.
std::string StorePanel::DrawCountKey() const {
    return fmt::format("TotalUnlockRandom_{}", EnumName(currentGroup));
}

void StorePanel::SetButton() {
    // A negative stored count is treated as 0, so it cannot push the price below the base.
    const int draws = std::max(PlayerSave().propertyData.GetInt(DrawCountKey()), 0);
    // The price rises by a fixed step with each draw: with a base of 100, a step of 50 and 3 draws
    // made, the next costs 100 + 3 * 50 = 250. The sum is done in 64 bits, so that a large count
    // is clamped to the int range below instead of overflowing.
    const std::int64_t price =
        randomBasePrice.GetUsableInt(0) + std::int64_t{draws} * randomPriceIncrease.GetUsableInt(0);
    randomButton->SetUp(Engine::ClampToInt(price), [this](auto) { OnPurchased(); }, ShopPanel::OpenFor);
    randomOffer->SetActive(!Drawable().empty());
}

// The count goes up before `SetButton` reads it, so the next draw shows the raised price. The pick
// comes from products the player lacks, so a draw gives no duplicate, and once the last one is
// drawn `SetButton` hides the offer.
void StorePanel::OnPurchased() {
    auto& properties = PlayerSave().propertyData;
    properties.SetInt(DrawCountKey(), properties.GetInt(DrawCountKey()) + 1);
    StoreItemSlot::Acquire(*ScriptExtension::Random(Drawable()));
    SetButton();
}

void StoreFunctionButton::OnSelected() {
    UI::PanelManager::Open<StorePanel>(UI::Key::StorePanel).Forget();
}
