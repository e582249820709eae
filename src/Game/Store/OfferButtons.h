#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/DataManagement/SubscriptionData.h"
#include "Game/Screens/Home/GameFunctionButton.h"

/// Leads to the shop's VIP offers while no VIP subscription runs.
class VipOfferButton final : public GameFunctionButton {
public:
    std::vector<DataManagement::ESubscription> subType{
        DataManagement::ESubscription::Vip1, DataManagement::ESubscription::Vip2, DataManagement::ESubscription::Vip3};

    void OnCreate() override;

private:
    bool IsAvailable() override;
    void OnSelected() override;
    void OnSubcribed(const DataManagement::Subscription& subscription);
};

/// Leads to the remove-ads offer, and goes when advertisements are switched off.
class RemoveAdOfferButton final : public GameFunctionButton {
public:
    void OnCreate() override;

private:
    bool IsAvailable() override;
    void OnSelected() override;
};

/// Switches advertisements off when the store sells a product, or says that the player has it already.
class RemoveAdPurchaseListenner final : public Component {
public:
    explicit RemoveAdPurchaseListenner(std::string productKey) : product(std::move(productKey)) {}

    void OnCreate() override;

private:
    std::string product;
};

/// The small button beside a native advertisement that buys their removal, with its analytics.
class RemoveAdButton final : public Component {
public:
    static Look::ButtonWidget Build(Object& parent);

    void OnEnable() override;
};

/// On a label: whether the player holds a pass's VIP token.
class VipPassActiveStateView final : public Component {
public:
    explicit VipPassActiveStateView(DataManagement::EResource token) : resource(token) {}

    void OnCreate() override;

private:
    void UpdateText();

    DataManagement::EResource resource;
};
