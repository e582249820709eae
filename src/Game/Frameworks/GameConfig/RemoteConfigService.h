#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"

#include <map>

namespace Service {

/// Fetches the remote configuration once a run, and applies the values whose keys the Config table has.
class RemoteConfigService final : public ServiceSO {
public:
    bool isReady = false;  ///< Also after a fetch that failed.
    Event<> onReady;

    Task<> OnStarted() override;
    Task<> OnDestroyed() override;

private:
    Task<> GetDataAndActive();
    void FetchComplete(const std::map<std::string, std::string>& values);
};

}  // namespace Service
