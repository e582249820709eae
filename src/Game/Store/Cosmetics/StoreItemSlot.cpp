/*
 * Draws one cosmetic as a card and keeps its look in step with the player's inventory. `Layout`
 * builds the parts, `SetUp` binds them to a row of the store table, and `Refresh` works out the
 * state from the inventory and shows the parts that fit it. A tap goes to `Select`, which equips
 * an owned item, while the price button ends in `Acquire`, which also serves callers without a
 * slot. The slot listens to `onEquip`, so it need not be told by whoever changed the equipment.
 */
#include "Game/Store/Cosmetics/StoreItemSlot.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/ShopPanel.h"
#include "Platform/Host.h"

namespace {
constexpr Vec2 SlotSize{320, 440};
constexpr Vec2 PriceSize{270, Look::Size::Target};
constexpr Vec2 PriceAt{0, 82};
constexpr float IconSide = 210;
constexpr auto LastBackGroundPreference = "BackGround";
}  // namespace

void StoreItemSlot::Layout() {
    Root().Sized(SlotSize);
    const auto card = Look::ListRow(Root(), SlotSize);
    const auto picture =
        Look::BareButton(card, "", {SlotSize.x, 290}).At(Anchor::Top, {0, -150}).OnClick(this, &StoreItemSlot::Select);
    pictureBtn = picture;
    nameText = Look::Label(picture, "", Look::Text::CardBody, {290, 56}).At(Anchor::Top, {0, -36});
    const auto icon = Look::Icon(picture, {}, IconSide).At({0, -28});
    iconImg = icon;
    frameObj = Look::Picture(icon, "skins/frame", {}).Stretch(Engine::Insets::All(-8));
    lockObj = Look::Icon(icon, "icons/lock", 84).At(Anchor::BottomRight, {0, 30});
    // Steps from the icon up to the green plate behind it, so that hiding `currentObj` hides the
    // plate and the check mark together.
    currentObj =
        Look::Icon(Look::Plate(icon, {84, 84}, Look::Tone::Green).At(Anchor::BottomRight, {0, 30}), "icons/check", 56)
            .Root()
            .Parent();
    // The text and the price row take the same place on the card; `Refresh` shows exactly one of
    // them.
    stateText = Look::Label(card, "", Look::Text::CardBody, PriceSize).At(Anchor::Bottom, PriceAt);
    stateText->color = Look::Colors::FaintInk;
    buttons = Game::PaymentRow::Build(card, "store_item", PriceSize).At(Anchor::Bottom, PriceAt);
}

void StoreItemSlot::SetUp(const StoreProductEntity& product) {
    const ItemEntity* item = Service::DatabaseService::ItemTable().GetItem(product.productID);
    if (!item) {
        Fail("tables/Store.table: '{}' is not in the Item table", product.productID);
    }
    // Only the address is kept, here and in the purchase callback below, so the row must outlive
    // the slot and its button.
    storeProductEntity = &product;
    pictureBtn->name = product.productID;
    nameText->SetText(item->description);
    const bool isBackGround = product.type == EItemGroupType::BackGround;
    iconImg->sprite = item->itemIcon;
    iconImg->fit = isBackGround ? Engine::Image::Fit::Cover : Engine::Image::Fit::Contain;
    frameObj->SetActive(isBackGround);
    if (product.payment.method != EPaymentMethod::None) {
        buttons
            ->Add(
                product.payment.method, product.payment.price, [&product](auto) { Acquire(product); },
                ShopPanel::OpenFor)
            .Root()
            .name = "Buy" + product.productID;
    }
    Refresh();
    Root().SetActive(true);
}

// Every slot listens, not only the tapped one, because the item that was in use before must lose
// its check mark too.
void StoreItemSlot::OnCreate() {
    PlayerSave().inventoryData.onEquip.Add(this, [this](auto&&...) { Refresh(); });
}

// Reads `storeProductEntity` without a test, so `SetUp` must have run first.
void StoreItemSlot::Refresh() {
    using enum EItemState;
    const auto& inventory = PlayerSave().inventoryData;
    const std::string& id = storeProductEntity->productID;
    const auto* equipped = inventory.GetEquip(storeProductEntity->type);
    // An item the player lacks is `Lock`; an owned one is `Current` if its id is the one equipped
    // for its type, else `Claimed`. With A and B owned and B equipped, A is `Claimed`, B is
    // `Current` and C is `Lock`.
    state = !inventory.GetItem(id) ? Lock : equipped && equipped->id == id ? Current : Claimed;

    // A locked product without a payment method has no price to show, so it gets the text "Random"
    // instead of a button.
    const bool isOnSale = state == Lock && storeProductEntity->payment.method != EPaymentMethod::None;
    lockObj->SetActive(state == Lock);
    currentObj->SetActive(state == Current);
    buttons->Root().SetActive(isOnSale);
    stateText->Root().SetActive(!isOnSale);
    stateText->SetText(state == Current ? "In use" : state == Claimed ? "Owned" : "Random");
}

void StoreItemSlot::Select() {
    // `Claimed` was set because `GetItem` found the item, which is why its result is dereferenced
    // below. A tap on a locked item or on the one in use does nothing.
    if (state == EItemState::Claimed) {
        auto& inventory = PlayerSave().inventoryData;
        inventory.Equip(storeProductEntity->type, *inventory.GetItem(storeProductEntity->productID));
        inventory.Save();
    }
}

void StoreItemSlot::Acquire(const StoreProductEntity& product) {
    const DataManagement::InventoryItem item{product.productID, 1};
    auto& save = PlayerSave();
    save.inventoryData.AddItem(item);
    save.inventoryData.Equip(product.type, item);
    save.inventoryData.Save();
    // The resources are saved along with the inventory, so that the stored balance matches the
    // stored goods.
    save.resourceData.Save();
    if (product.type == EItemGroupType::BackGround) {
        Platform::Prefs().SetString(LastBackGroundPreference, product.productID);
    }
    Sound::Controller::PlayOneShot("reward");
}
