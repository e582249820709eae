#pragma once

#include "Game/Database/StoreTable.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Screens/Home/GameFunctionButton.h"

namespace Game {
class PurchaseButton;
}
namespace Game::Pooling {
class PoolHandler;
}
namespace UI {
class TabHandler;
}

/// Sells backgrounds, bolts and boards for what the player has earned, each by itself or by a random draw.
class StorePanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();
    void OnChangeTab(int index) { SetItem(static_cast<EItemGroupType>(index)); }
    void SetItem(EItemGroupType type);

    void PostInit() override;

private:
    void ShowBackGround();
    void SetButton();
    void OnPurchased();
    /// The group's products that only a draw gives and that the player lacks.
    std::vector<const StoreProductEntity*> Drawable() const;
    std::string DrawCountKey() const;

    ConfigValue randomBasePrice{"Store_RandomBasePrice"};
    ConfigValue randomPriceIncrease{"Store_RandomPriceIncrease"};
    EItemGroupType currentGroup = EItemGroupType::BackGround;
    Ref<Game::Pooling::PoolHandler> pool;
    Ref<UI::TabHandler> tab;
    Ref<Engine::Image> backdrop;
    Ref<Object> randomOffer;
    Ref<Game::PurchaseButton> randomButton;
};

class StoreFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override;
};
