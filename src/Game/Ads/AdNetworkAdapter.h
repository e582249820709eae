#pragma once

#include "Game/Ads/AdNetworkSO.h"
#include "Platform/AdNetwork.h"

namespace AD {

/// App-open and native advertisements, straight from their network. An empty unit id switches a kind off.
class AdmobController final : public ADNetworkSO {
public:
    void Init() override;
    void OnAdRemoved() override { nativeRetry.Stop(); }

    void LoadOpenAd() override;
    bool IsOpenAdAvailable() const override { return appOpenAd && appOpenAd->CanShow(); }
    bool ShowOpenAd(Result result) override;
    void DisposeOpenAd() override;

    void LoadNativeAd() override;
    bool IsNativeAdLoaded() const override { return !nativeAds.empty(); }
    std::shared_ptr<Platform::NativeAd> GetCurrentNativeAd() override;
    void DisposeNativeAd() override;

private:
    void OnOpenAdLoaded(std::shared_ptr<Platform::AppOpenAd> ad);
    void EndOpenAd(bool shown);
    void OnNativeAdLoaded(std::shared_ptr<Platform::NativeAd> ad);

    std::string openAdId;
    std::string nativeAdId;
    std::shared_ptr<Platform::AppOpenAd> appOpenAd;
    Result onShow;
    Timer opening{*this};
    std::vector<std::shared_ptr<Platform::NativeAd>> nativeAds;  ///< The newest, which is last, goes first.
    int reloadAdCount = 0;                                       ///< Requests since the last success or hand-out.
    Timer nativeRetry{*this};
};

}  // namespace AD
