#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Platform/Reporting.h"

struct ImpressionData;
namespace IAP {
struct Product;
}

namespace Service {

/// Reports advertising revenue, purchases and progress to the attribution service.
class AdjustService final : public ServiceSO {
public:
    /// The preference that is 1 when the service is to start in its sandbox.
    static constexpr auto SandboxPreference = "AdjustSandBox";
    static inline bool SendEvent = true;

    /// As advertising revenue, and then as an event for each total that it counts towards.
    Task<> SendRevenue(ImpressionData data);
    /// Counted from 0. One without a token sends nothing.
    void TrackPackFinish(int pack) const;
    void TrackLevelFinish() const;

    Task<> OnCreated() override;
    Task<> OnStarted() override;

private:
    void Initialize() const;
    void OnPurchased(const IAP::Product& product) const;

    Timer starting{*this};
};

}  // namespace Service
