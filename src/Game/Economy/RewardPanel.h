#pragma once

#include "Game/Economy/RewardPoolHandler.h"

class SpeechBubble;

/// Shows rewards that were just granted; it pays nothing itself.
class RewardPanel : public UI::Panel {
public:
    static Task<Ref<RewardPanel>> Open(std::vector<Reward> rewards);

    void SetUp(const std::vector<Reward>& rewards);
    void Layout(std::string_view title);

private:
    Ref<RewardPoolHandler> pool;
    Ref<Engine::ParticleSystem> sparkles;
};

/// The same for the bonus of a store purchase.
class IAPBonusRewardPanel final : public RewardPanel {};

/// A bubble that shows what a gift holds, until the next tap.
class QuickRewardViewPopUp final : public UI::Panel {
public:
    static void Open(std::vector<Reward> rewards, Ref<Object> target);

    /// Shows hidden rewards too.
    void SetUp(std::vector<Reward> rewards, Ref<Object> target);
    void Layout();

private:
    Ref<SpeechBubble> bubble;
    Ref<RewardPoolHandler> pool;
};
