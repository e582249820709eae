#pragma once

#include "Game/DataManagement/InventoryData.h"
#include "Game/Database/StoreTable.h"
#include "Game/Look/Look.h"

namespace Game {
class PaymentRow;
}

/// One cosmetic in the store: bought with the button below it, and put on by a tap.
class StoreItemSlot final : public Component {
public:
    enum class EItemState { Lock, Claimed, Current };

    /// Gives the player the product and puts it on, and saves it together with its price.
    static void Acquire(const StoreProductEntity& product);

    /// Its picture is a button named after the product, and its price one named "Buy" and the product.
    void SetUp(const StoreProductEntity& product);
    void Layout();
    void Select();

    void OnCreate() override;

private:
    void Refresh();

    const StoreProductEntity* storeProductEntity = nullptr;
    EItemState state = EItemState::Lock;
    Ref<Object> pictureBtn;
    Ref<Engine::Image> iconImg;
    Ref<Object> frameObj;
    Ref<Engine::Label> nameText;
    Ref<Engine::Label> stateText;
    Ref<Object> lockObj;
    Ref<Object> currentObj;
    Ref<Game::PaymentRow> buttons;
};
