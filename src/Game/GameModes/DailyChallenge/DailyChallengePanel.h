#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"
#include "Game/Look/Look.h"

class ChallengeGiftProgress;
namespace Game {
class PaymentRow;
}

/// The month's calendar. Today's puzzle has a price; one of an earlier day takes an advertisement.
class DailyChallengePanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();

private:
    void AddDay(int day, int today, Vec2 position);
    /// Offers that day's puzzle, unless it is finished.
    void Offer(int day, EPaymentMethod method, int price);
    void OnTodaySelected(int day);
    void OnPurchased(int day);

    ConfigValue PayMethod{"DailyChallenge_PayMethod", "Free"};
    ConfigValue PayPrice{"DailyChallenge_PayPrice", "0"};
    Ref<Object> grid;
    Ref<Object> selection;
    std::map<int, Vec2> dayPositions;
    Ref<Engine::Label> dateText;
    Ref<Engine::Label> adText;
    Ref<Game::PaymentRow> buttons;
    Ref<ChallengeGiftProgress> gifts;
};
