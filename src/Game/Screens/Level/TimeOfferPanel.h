#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/UIHandler/Panel.h"

namespace Game {
class PaymentRow;
}

/// Offers more time for a round that has run out of it, for as long as its own countdown lasts.
class TimeOfferPanel final : public UI::Panel {
public:
    static constexpr int OfferedSeconds = 60;

    /// Whether the player paid. Closing the screen in any other way declines.
    Task<bool> SetUp();
    void Layout();

    void Declide() { Answer(false); }
    void Close() override { Declide(); }

private:
    Task<> RunTimer(int timer);
    Task<> OnFailed(DataManagement::EResource resource);
    void Answer(bool isPaid);

    CompletionSource<bool> response{WhileAlive()};
    bool isTimerActivated = true;  ///< Off during a purchase.
    Ref<Engine::Label> timeText;
    Ref<Engine::Image> timeProgress;
    Ref<Game::PaymentRow> payments;
};
