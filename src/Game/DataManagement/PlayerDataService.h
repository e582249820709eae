#pragma once

#include "Game/DataManagement/SavePackage.h"
#include "Game/Frameworks/Services/ServiceHandler.h"

namespace Service {

/// Loads the player's records at start-up, and saves them all once shortly after.
class PlayerDataService final : public ServiceSO {
public:
    /// Null before the start step and after the teardown. `::PlayerSave()` is the short way to it.
    std::shared_ptr<DataManagement::SavePackage> PlayerSave;

    static PlayerDataService& Default() { return Get<PlayerDataService>(); }
    /// Whether the package is loaded; safe to ask at any time.
    static bool IsReady() { return loaded && loaded->PlayerSave; }
    /// Whether the player is shown advertisements, as everyone is until the package is loaded.
    static bool IsAd();

    /// Fails while it is not loaded.
    static DataManagement::SavePackage& Package();
    static void Save() { Package().Save(); }
    static void ClearSave() { Package().ClearSave(); }

    Task<> OnStarted() override;
    Task<> OnDestroyed() override;

private:
    static inline Ref<PlayerDataService> loaded;

    Timer firstSave{*this};
};

}  // namespace Service

/// The player's records: `PlayerSave().resourceData.Get(EResource::Coin)`.
inline DataManagement::SavePackage& PlayerSave() {
    return Service::PlayerDataService::Package();
}
