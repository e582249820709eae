#pragma once

#include "Game/Prelude.h"

// What is settled each time the home scene loads. They do not depend on one another's order.

/// Gives a seasonal event's first gift, once for each theme and year, and puts on the background that it begins with.
class EventGiftHandler final : public Component {
public:
    void OnStart() override;
};

/// Folds the numbered kinds of unlimited lives in an old save into the one that counts, once for each installation.
class SubscriptionChecker final : public Component {
public:
    void OnStart() override;
};

/// Gives a VIP who has used up the bonus time one token for each VIP level held.
class VipBonusTimeRewardHandler final : public Component {
public:
    void OnStart() override;
};

/// Checks the player in, once for each run.
class DailyCheckInHandler final : public Component {
public:
    void OnStart() override;
};

/// Gives subscribers their gift of the day. Missed days are not made up for.
class DailyGiftCheckInHandler final : public Component {
public:
    void OnStart() override { CheckIn().Forget(); }

private:
    Task<> CheckIn();
};

/// Pays the rewards of levels that were won, but whose end screen never paid them.
class UnclaimRewardHandler final : public Component {
public:
    void OnEnable() override;
};
