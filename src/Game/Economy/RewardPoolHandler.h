#pragma once

#include "Game/Economy/RewardSlot.h"

namespace Game::Pooling {
class PoolHandler;
}

struct RewardListOptions {
    float width = Look::Size::Content;
    float slotWidth = RewardSlot::DefaultWidth;
    bool usePlus = false;  ///< A plus between each two rewards, all in one line.
    bool withNames = false;
    bool inWell = true;
    bool wraps = true;  ///< Grows by further lines, rather than shrink its one line.
};

/// A list of rewards.
class RewardPoolHandler final : public Component {
public:
    static Look::Widget<RewardPoolHandler> Build(Object& parent, RewardListOptions options = {});

    /// Leaves out those marked as hidden.
    void SetUp(const std::vector<Reward>& rewards);
    void Clear();
    /// The slot of that very element of the list that `SetUp` was given, or null.
    RewardSlot* GetSlot(const Reward& reward) const;
    /// Pays the rewards, each from its slot if it has one. Ends when all have landed.
    Task<> Pay(const std::vector<Reward>& rewards) const;

private:
    void Arrange(int count);

    RewardListOptions options;
    Ref<Game::Pooling::PoolHandler> poolHandler;
    std::map<const Reward*, Ref<RewardSlot>> slots;  ///< The keys are only compared.
};
