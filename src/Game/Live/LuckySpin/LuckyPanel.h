#pragma once

#include "Engine/Animation/Feedback.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/Reward.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/Panel.h"

namespace UIHandler {
class UIButton;
}

/// What the wheel and the gift board share: the prizes, and the three ways to pay for a turn.
class LuckyPanel : public UI::Panel {
public:
    void SetUp();
    /// In tickets, for a turn bought when the lucky tickets have run out.
    static int MoreSpinPrice() { return ConfigValue("LuckyWheel_MoreSpinPrice").GetUsableInt(0); }

protected:
    /// What the card leaves free above it: the screen's own top bar, and this screen's counters below it.
    static constexpr float Headroom = Counters::TopBarHeight + 110;

    /// Adds the counters, and the place of the payment button at the end of the card.
    void LayoutPayment(Object& card, Object& screen);
    /// Offers the next turn: for a lucky ticket, else for tickets, else for an advertisement.
    void SetUpButton();

    virtual void SetUpPrizes(std::vector<Reward> prizes) = 0;
    /// Plays one turn that has been paid for, and pays its prize.
    virtual Task<> Spin() = 0;
    /// Makes tokens fly from `from`, or pays at once when that is gone, and saves.
    static void Pay(const Reward& prize, Ref<Object> from);

    Ref<Engine::FeedbackSequence> rewardFB;
    bool isBusy = false;

private:
    static std::vector<Reward> SetUpReward();
    void StartSpin();
    void SpinWithNewTicket();

    Ref<Object> buttonHolder;
    Ref<UIHandler::UIButton> purchaseBtn;
    int spinAttempt = 0;  ///< Turns bought with advertisements since the screen opened.
};
