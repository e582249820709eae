#pragma once

#include "Game/Live/Passes/Pass.h"
#include "Game/Screens/Home/GameFunctionButton.h"

// On the home screen.

class SeasonPassButton final : public GameFunctionButton {
public:
    void Layout(const Look::ButtonWidget& widget) { seasonImg = widget.icon; }
    void OnCreate() override;

private:
    bool IsAvailable() override { return Pass::Season.record() != nullptr; }
    void OnSelected() override;
    void UpdateView();

    Ref<Engine::Image> seasonImg;
};

class SeasonMissionButton final : public GameFunctionButton {
    bool IsAvailable() override;
    void OnSelected() override;
};

/// Points at the event's button until the event has been explained.
class EventPassHandTut final : public Component {
public:
    void OnEnable() override;
};

class EventPassButton final : public GameFunctionButton {
public:
    void Layout(const Look::ButtonWidget& widget);

private:
    bool IsAvailable() override;
    void OnSelected() override { Enter().Forget(); }
    Task<> Enter();
};

/// Covers the heading of a pass's VIP column, and leads to its offer, until that pass is bought.
class PassPurchaseButton final : public GameFunctionButton {
public:
    static void Build(Object& heading, const Pass& pass);

    explicit PassPurchaseButton(const Pass& sold) : pass(sold) {}

    void OnCreate() override;

private:
    bool IsAvailable() override;
    void OnSelected() override;

    const Pass& pass;
};
