#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Boosters/EBooster.h"

namespace Game {
class PaymentRow;
}

/// Sells one use of a booster. The round's clock stands still while it is open.
class BoosterPanel final : public UI::Panel {
public:
    /// `resource` is the token that pays for one use. `whenPurchased` runs after the screen has closed.
    void SetUp(EBooster offered, DataManagement::EResource resource, Action whenPurchased);
    void Layout();

    void Close() override;

private:
    void OnPurchased(DataManagement::EResource resourceType);

    EBooster booster{};
    Action onPurchased;
    bool isBusy = false;  ///< From a payment until the screen closes.
    ScopeGuard pause;
    Ref<Engine::Image> boosterIconImg;
    Ref<Engine::Label> boosterTitleText;
    Ref<Engine::Label> descriptionText;
    Ref<Object> counters;
    Ref<Game::PaymentRow> payments;
    Timer closing{*this};
};
