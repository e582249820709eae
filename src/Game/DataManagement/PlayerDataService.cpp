/*
 * Puts the player's save package in place at start-up and takes it down at the end, with static
 * access through `loaded`. A one-off timer then saves through that same access, so it runs only
 * while the package exists.
 */
#include "Game/DataManagement/PlayerDataService.h"

#include "Game/DataManagement/SaveUtility.h"

namespace Service {
namespace {

using namespace DataManagement;

constexpr float FirstSaveSeconds = 10;
constexpr EResource AdFreeMarkers[] = {EResource::RemoveAdToken, EResource::RemoveAd72HToken, EResource::Vip1Token,
                                       EResource::Vip2Token, EResource::Vip3Token};

}  // namespace

// Readiness is tested first, since Package() fails without a package. A balance above 0 in just
// one marker is enough to end the advertisements.
bool PlayerDataService::IsAd() {
    return !IsReady() ||
           std::ranges::all_of(AdFreeMarkers, [](EResource marker) { return Package().resourceData.Get(marker) == 0; });
}

SavePackage& PlayerDataService::Package() {
    if (!IsReady()) {
        Fail("the player's data is used while it is not loaded");
    }
    return *loaded->PlayerSave;
}

Task<> PlayerDataService::OnStarted() {
    SaveUtility::SetHandler(std::make_unique<PlayerPrefSaveService>());
    PlayerSave = std::make_shared<SavePackage>();
    loaded = this;
    firstSave.Start(FirstSaveSeconds, Save);
    co_return;
}

Task<> PlayerDataService::OnDestroyed() {
    // Stopped before the package goes, as a Save that fired later would fail in Package().
    firstSave.Stop();
    PlayerSave.reset();
    return {};
}

}  // namespace Service
