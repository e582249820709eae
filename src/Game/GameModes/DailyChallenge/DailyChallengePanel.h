#pragma once

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/StateHandler.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"
#include "Game/Look/Look.h"

class ChallengeGiftProgress;
namespace Game {
class PaymentRow;
}

/// One day of the calendar: a button from the first day of the month to today, a grey cell after it.
class DailyChallengeDaySlot final : public Component {
public:
    using StatusState = UI::StateHandler::StatusState;

    int day = 0;  ///< From 1.

    void SetUp(int slotDay, bool isToday, bool isFinished);
    /// Draws the slot: `Lock` for a later day, `Special` for a finished one, `Current` for today, else `Unlock`.
    void SetState(StatusState state);
    void SetAction(std::function<void(int day)> action) { onSelect = std::move(action); }
    void Select();

private:
    bool isToday = false;
    bool isFinished = false;
    std::function<void(int day)> onSelect;
};

/// The month's calendar. Today's puzzle has a price; one of an earlier day takes an advertisement.
class DailyChallengePanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();
    /// What today's puzzle costs: the configured method and price when a button can take them, else an advertisement.
    static std::pair<EPaymentMethod, int> TodaysPayment();

private:
    void AddDay(int day, int today, Vec2 position);
    /// Offers that day's puzzle, unless it is finished.
    void Offer(int day, EPaymentMethod method, int price);
    bool CheckForFinished(int day);
    void OnTodaySelected(int day);
    void OnSlotSelected(int day) { Offer(day, EPaymentMethod::Ad, 1); }
    void OnPurchased(int day);

    static inline const ConfigValue PayMethod{"DailyChallenge_PayMethod", "Free"};
    static inline const ConfigValue PayPrice{"DailyChallenge_PayPrice", "0"};
    Ref<Object> grid;
    Ref<Object> selection;
    std::map<int, Vec2> dayPositions;
    Ref<Engine::Label> dateText;
    Ref<Engine::Label> adText;
    Ref<Game::PaymentRow> buttons;
    Ref<ChallengeGiftProgress> gifts;
};
