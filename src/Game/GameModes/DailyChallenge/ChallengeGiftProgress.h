#pragma once

#include "Engine/UI/Image.h"
#include "Game/Database/RewardTables.h"
#include "Game/Prelude.h"

/// A gift that so many of the month's medals earn. A tap claims it, or else shows what it holds.
class ChallengeGiftLevelSlot final : public Component {
public:
    enum class EGiftState { Locked, Claimed, Ready };

    void Layout(const DailyChallengeEntity& entity);
    void Select();

private:
    EGiftState State() const;
    void Refresh();

    DailyChallengeEntity dailyChallengeEntity;
    Ref<Object> giftObj;
    Ref<Object> noticeObj;
    Ref<Object> finishObj;
};

/// The month's medals as a bar, with the gifts along it.
class ChallengeGiftProgress final : public Component {
public:
    void Layout();
    /// Once, when the month's record is up to date.
    void SetUp(int totalDayOfThisMonth);

private:
    Ref<Object> track;
    Ref<Engine::Image> progressBar;
};
