#pragma once

#include "Game/Screens/Common/Notices.h"
#include "Game/Store/IAPService.h"

/// Tells the player why a purchase did not go through.
class GameEventListenner final : public Component {
public:
    void OnEnable() override {
        Service::IAPService::onPurchaseCancelled.Add(
            this, [](const std::string&, const std::string& reason) { QuickNoticePopUp::Open(reason); });
    }
    void OnDisable() override { Service::IAPService::onPurchaseCancelled.RemoveAll(this); }
};
