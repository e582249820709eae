/*
 * Keeps one app-open advertisement and a stack of native ones, both loaded through the platform's
 * network. Loading and showing finish in callbacks: a show ends in EndOpenAd, by closing or by
 * timeout, and that answers the caller. Failed native loads are repeated by a timer up to a limit,
 * whose count a success or a request for an advertisement resets.
 */
#include "Game/Ads/AdNetworkAdapter.h"

#include "Game/Outside/Identifier.h"
#include "Game/Trackers/AdRevenueTracker.h"
#include "Platform/Outside.h"

namespace AD {
namespace {
constexpr int MostNativeRequestsInARow = 5;
constexpr float NativeRetrySeconds = 10;

Platform::AdNetwork& Sdk() {
    return Platform::Outside().GetAdNetwork();
}
}  // namespace

void AdmobController::Init() {
    openAdId = Identifier(EIDType::ADMOB_OPEN_AD);
    nativeAdId = Identifier(EIDType::ADMOB_NATIVE_AD);
    Sdk().Initialize([this] { isReady = true; });
}

void AdmobController::LoadOpenAd() {
    if (!appOpenAd && !openAdId.empty()) {
        Sdk().LoadAppOpenAd(openAdId, std::bind_front(&AdmobController::OnOpenAdLoaded, this));
    }
}

void AdmobController::OnOpenAdLoaded(std::shared_ptr<Platform::AppOpenAd> ad) {
    // Two loads can be under way at once, since LoadOpenAd looks only at what has already arrived;
    // the later arrival is dropped.
    if (!ad || appOpenAd) {
        return;
    }
    appOpenAd = std::move(ad);
    appOpenAd->onOpened = [this] { opening.Stop(); };
    appOpenAd->onClosed = [this] { EndOpenAd(true); };
    appOpenAd->onPaid = [](const Platform::AdValue& value) {
        AdRevenueTracker::SendRevenueAdmob(value, AdKey::OPEN_AD);
    };
}

bool AdmobController::ShowOpenAd(Result result) {
    // A show that is still waiting is answered with false as its callback is replaced.
    Invoke(std::exchange(onShow, std::move(result)), false);
    if (!IsOpenAdAvailable()) {
        EndOpenAd(false);
        return false;
    }
    // Unscaled time lets the limit run out even while game time stands still. onOpened stops the
    // timer.
    opening.Start(OpeningPatienceSeconds, [this] { EndOpenAd(false); }, Clock::Unscaled);
    appOpenAd->Show();
    return true;
}

void AdmobController::EndOpenAd(bool shown) {
    opening.Stop();
    // This goes before the callback, which may then ask for a new one at once: LoadOpenAd does
    // nothing while one is held.
    appOpenAd.reset();
    Invoke(std::exchange(onShow, {}), shown);
}

void AdmobController::DisposeOpenAd() {
    appOpenAd.reset();
    Log::Info("DisposeOpenAd");
}

void AdmobController::LoadNativeAd() {
    if (!nativeAdId.empty()) {
        Sdk().LoadNativeAd(nativeAdId, std::bind_front(&AdmobController::OnNativeAdLoaded, this));
        ++reloadAdCount;
    }
}

void AdmobController::OnNativeAdLoaded(std::shared_ptr<Platform::NativeAd> ad) {
    if (ad) {
        reloadAdCount = 0;
        ad->onPaid = [](const Platform::AdValue& value) {
            AdRevenueTracker::SendRevenueAdmob(value, AdKey::NATIVE_AD);
        };
        nativeAds.push_back(std::move(ad));
    } else if (reloadAdCount < MostNativeRequestsInARow) {
        // If five requests fail in a row, the first four each schedule another and the fifth does
        // not.
        nativeRetry.Start(NativeRetrySeconds, [this] { LoadNativeAd(); });
    }
}

std::shared_ptr<Platform::NativeAd> AdmobController::GetCurrentNativeAd() {
    reloadAdCount = 0;
    if (nativeAds.empty()) {
        return nullptr;
    }
    const std::shared_ptr<Platform::NativeAd> newest = nativeAds.back();
    nativeAds.pop_back();
    return newest;
}

void AdmobController::DisposeNativeAd() {
    // A retry left running would fill the list again.
    nativeRetry.Stop();
    nativeAds.clear();
    Log::Info("DisposeNativeAd");
}

}  // namespace AD
