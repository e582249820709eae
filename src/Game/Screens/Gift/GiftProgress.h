#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Economy/Reward.h"
#include "Game/Economy/Shaker.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Look/Look.h"

/// A bar that fills with a token and opens a gift when it is full. It has one gift open at a time.
class GiftProgress : public Component {
public:
    struct RewardConfig {
        ConfigValue reward;               ///< A reward list, of which the gift is one entry.
        std::function<bool()> condition;  ///< Optional.
    };

    DataManagement::EResource requireToken = DataManagement::EResource::GiftToken;
    float speed = 0.5f;            ///< In the units of `PositionOf`, per second.
    float delayCheckStart = 2.4f;  ///< Seconds from being enabled to the first check; 0 for no such check.
    /// The last one that applies counts. While none does, no gift opens.
    std::vector<RewardConfig> rewardConfigs;

    /// Sizes its object, and builds the bar in it.
    void Layout(float width = Look::Size::Content);
    /// Lets the last token run in, and opens the gift if it is due.
    Task<> Check();
    std::optional<Reward> GetReward() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The tokens for one gift.
    virtual int TotalToken() const = 0;
    /// Where the bar stands with that many tokens.
    virtual float PositionOf(int tokens) const = 0;
    virtual void Draw(float position) = 0;
    /// The still picture.
    virtual void SetDefault() = 0;
    virtual Task<> OpenGift(Reward reward);

    /// The balance, up to `TotalToken`.
    int Tokens() const;

    bool followsBalance = true;
    Ref<Engine::Image> progressImg;
    Ref<Engine::Label> progressText;

private:
    Task<> CheckLater();
    Task<> ShowProgress(int last, int totalToken);
    void OnUpdated(DataManagement::EResource type, int value, int previousValue);

    Ref<Object> giftIcon;
    Ref<Engine::ParticleSystem> finishPS;
    Shaker shaker;
    bool isChecking = false;
};

/// Shows the percentage that a configured list gives each number of tokens.
class GiftBoxProgress : public GiftProgress {
public:
    GiftBoxProgress();

    ConfigValue progressConfig{"GiftBox_Progress"};  ///< Such as "0;20;50;100", for three tokens.

    void OnEnable() override;

private:
    int TotalToken() const override { return static_cast<int>(progressSteps.size()) - 1; }
    float PositionOf(int tokens) const override;
    void Draw(float position) override;
    /// One token behind, for the check to bring in.
    void SetDefault() override { Draw(PositionOf(std::max(Tokens() - 1, 0))); }

    std::vector<int> progressSteps;
};

/// The box of the advertising break, which waits while the gift is open.
class ADBreakRewardProgress final : public GiftBoxProgress {
public:
    ADBreakRewardProgress();

private:
    Task<> OpenGift(Reward reward) override;
};

/// Counts lucky-gift tokens towards a configured number.
class SpecialLuckyGiftProgress final : public GiftProgress {
public:
    SpecialLuckyGiftProgress();

    ConfigValue tokenRequire{"LuckySpecialGift_TokenRequire"};

    int TokenRequire() const { return tokenRequire.GetUsableInt(1); }

private:
    int TotalToken() const override { return TokenRequire(); }
    float PositionOf(int tokens) const override { return static_cast<float>(tokens); }
    void Draw(float position) override;
    void SetDefault() override { Draw(PositionOf(Tokens())); }
};
