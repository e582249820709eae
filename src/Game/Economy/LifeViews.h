#pragma once

#include "Game/Economy/CurrencyView.h"

// Unlimited lives are extended and run out without any event, so these views look at the subscription each frame.

/// The number of lives, or a mark while they are unlimited.
class Life_CurrencyView final : public CurrencyView {
public:
    Life_CurrencyView() : CurrencyView(DataManagement::EResource::Life) {}

    Ref<Object> unlimitedObj;

    void OnUpdate() override;

private:
    void OnUpdated(DataManagement::EResource type, int value, int previousValue) override;
};

/// On a label: the time until the next life, or "MAX"; nothing while lives are unlimited.
class LifeGenerateTimeView final : public Component {
public:
    /// Raised as one is enabled; the lives service answers with the state of the refill.
    static inline Event<LifeGenerateTimeView&> onViewCreated;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SetRefillText(std::string value);

    std::string refillText;
    bool isUnlimited = false;
};

/// On a label: how long lives stay unlimited, or nothing.
class UnlimitLifeTimeCountDownView final : public Component {
public:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

private:
    std::optional<int> shownSeconds;
};

/// Tells that an action costs a life, unless lives are unlimited.
class UseLifeMarker final : public Component {
public:
    /// Puts a heart with "-1" on the top right corner of a button.
    static Look::Node Build(Object& button);

    Ref<Object> obj;

    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;
};
