#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"

namespace Game {
class PaymentRow;
}

/// Shows an area, and takes its entry price.
class AdventureMapPreviewPanel final : public UI::Panel {
public:
    /// Offers the player's next area, and starts it once it is paid. Otherwise `onDeclined` runs, as it does when
    /// there is no area left or the offer cannot be shown.
    static Task<> OfferNextArea(Action onDeclined = {});

    /// `answered` is told once whether the player will play; closing the screen is a no.
    void SetUp(int world, int level, std::function<void(bool)> answered);
    void Layout();
    void Close() override { Answer(false); }
    /// The configured prices of an area in that world, or its usual ones where they cannot be paid.
    static std::vector<std::pair<EPaymentMethod, int>> PricesOf(int world);

private:
    void AddPayments(int world);
    void OnPurchased();
    static void OnFailed(DataManagement::EResource resource);
    void Answer(bool plays);

    std::function<void(bool)> onAction;
    Ref<Engine::Label> worldText;
    Ref<Engine::Label> areaText;
    Ref<Engine::Image> scenery;
    Ref<Object> previewImg;
    Ref<Game::PaymentRow> buttons;
};
