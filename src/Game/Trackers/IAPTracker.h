#pragma once

#include "Game/Store/Purchaser.h"

/// Reports purchases, keeps their history, and keeps forced advertisements away from them.
class IAPTracker final : public Component {
public:
    void OnStart() override;

private:
    void OnPurchaseStarted(const std::string& productID);
    void OnPurchaseCancelled(const std::string& productID, const std::string& reason);
    void OnPurchased(const IAP::Product& product);
};
