#pragma once

#include "Engine/Animation/Feedback.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Screens/Common/EItemState.h"

class RewardPoolHandler;
struct DailyGiftEntity;

/// One day of the cycle.
class DailyGiftSlot final : public Component {
public:
    void Layout(Vec2 size);
    /// Empty without a row.
    void SetUp(const DailyGiftEntity* row);
    void SetState(EItemState state);

private:
    Ref<Engine::Label> dayText;
    Ref<Engine::Image> iconImg;
    Ref<Object> currentObj;
    Ref<Object> claimObj;
    Ref<RewardPoolHandler> rewards;
};

/// A gift for each calendar day on which the player comes, and one more for an advertisement.
class DailyGiftPanel final : public UI::Panel {
public:
    static constexpr auto TIME = "Ready to claim in {0}h:{1}m";

    void SetUp();
    void Layout();
    void Claim();
    Task<> GetBonusReward();
    /// Not while an advertisement is awaited.
    void Close() override;

private:
    void UpdateView();
    void CountDown();
    void Pay(std::string_view rewardList);

    std::vector<Ref<DailyGiftSlot>> slots;
    Ref<Engine::Label> timeText;
    Ref<UIHandler::UIButton> claimBtn;
    Ref<UIHandler::UIButton> bonusRewardBtn;
    Ref<Engine::FeedbackSequence> rewardFB;
    Timer countdown{*this};
    bool isBusy = false;
};
