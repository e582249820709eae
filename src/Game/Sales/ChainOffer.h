#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Frameworks/UIHandler/Panel.h"

struct ChainOfferEntity;

/// One step of the chain: a gift, or a product.
class OfferSlot final : public Component {
public:
    Event<> onClaimed;

    void Layout(const ChainOfferEntity& step);
    /// Only a step that can be claimed takes taps on its own buttons, and they pulse.
    void SetCanClaim(bool value);

private:
    Task<> ClaimFree();
    void Claimed();

    std::vector<Reward> rewards;
    Ref<Object> claimObj;
    Ref<Object> lockObj;  ///< Covers the slot and takes its taps.
};

/// An endless ladder of gifts and products, which are taken strictly in turn.
class ChainOfferPanel final : public UI::Panel {
public:
    static constexpr auto STREAK_KEY = "ChainOfferStreak";

    /// Whether the player has won enough levels, and there is anything to offer.
    static bool IsAvailable();

    void SetUp();
    void Layout();

private:
    /// Appends the slot of the step after the last one shown.
    void AddSlot();
    Task<> OnClaimed();

    Ref<Object> row;
    std::vector<Ref<OfferSlot>> offerSlots;  ///< The first is the one that can be taken.
    int nextStep = 0;
};

/// Opens the chain offer by itself, once, on an end screen.
class ChainOfferActivationTracker final : public Component {
public:
    void OnCreate() override;

private:
    Task<> OnEndGameShow();
};
