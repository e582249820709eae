#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/LevelSession.h"

class EndGameRewardButton;
class EventBuilder;
class RewardPoolHandler;

/// What the win screens of all modes share: stars, the rewards, the offer to multiply them, the payout, and the way
/// out. A mode's `Layout` calls `AddCard`, adds its own views, and calls `AddButtons`.
class WinPanel : public UI::Panel {
public:
    Action onNext;  ///< What follows the screen, unless the player goes home.
    bool willCloseOtherPanelWhenDeactive = true;

    /// The session's level has been advanced already.
    void SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> rewards);
    void Next();
    void Home();
    Task<> ClaimBonusReward(int multiplier);

    /// Not while it is busy.
    void Close() override;
    /// Not while it is busy: a tap on Next before the rewards show does nothing.
    bool AcceptsTaps() const override { return !isBusy && Panel::AcceptsTaps(); }
    void Deactive() override;
    void OnBack() override { Home(); }

protected:
    Look::PopUpWidget AddCard(std::string_view title);
    void AddButtons(Object& card);
    /// For a screen with buttons of its own.
    void AddMultiplierButton(Object& card);

    /// Unless the screen is busy: pays, runs `OnRewarded`, lets an interstitial show, closes and runs `next`. Only the
    /// first call counts.
    void Leave(const std::string& trackedAs, Action next);
    /// The multiplier on offer, or none for no offer.
    virtual Task<std::optional<int>> ChooseMultiplier();
    int RollMultiplier() const;
    virtual void Multiply(int multiplier);
    virtual void OnBonusClaimed() {}
    /// As the payout starts.
    virtual void OnLeaving() {}
    /// Between the payout and the interstitial.
    virtual Task<> OnRewarded() { return {}; }
    /// Fills the reward list and lets the buttons answer.
    virtual void OnShowReward();
    /// Counts the first reward up from nothing in so many steps, with a tick and a shake each, keeping the screen
    /// busy until it has reached its amount.
    Task<> CountUpFirstReward(int steps);

    Game::LevelSession session;
    std::vector<Reward> rewardPackages;
    ConfigValue X2Chance{"EndGame_X2Chance", "1"};
    bool isBusy = true;
    bool isTracked = true;  ///< Tells analytics what the player does here.
    Ref<Engine::Label> levelText;
    Ref<RewardPoolHandler> rewardPool;
    Ref<EndGameRewardButton> rewardAdBtn;

private:
    void Track(const EventBuilder& event) const;
    void AddStars(Object& card);
    void OnBannerEvent(int star);
    Task<> OfferMultiplier();
    Task<> GrantReward(Action next);

    int totalStar = 0;
    std::vector<Ref<Object>> starObjs;
    std::vector<Ref<Engine::ParticleSystem>> starPSs;
};
