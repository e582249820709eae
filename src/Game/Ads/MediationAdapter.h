#pragma once

#include "Game/Ads/AdNetworkSO.h"
#include "Platform/Mediation.h"

namespace AD {

/// Banners, interstitials and rewarded videos, through the mediation service.
class IronSourceAdController final : public ADNetworkSO, private Platform::Mediation::Listener {
public:
    /// The preference that is 1 when the service is to start in its debugging mode.
    static constexpr auto DebugPreference = "IronSource_AdapterDebug";

    void Init() override;
    void OnAdRemoved() override;
    void OnAppPause(bool pause) override;

    void LoadBanner() override { Load(Format::Banner); }
    bool IsBannerLoaded() const override { return isBannerLoaded; }
    bool ShowBanner() override;
    void HideBanner() override;
    void DisposeBanner() override;

    void LoadInterstitial() override { Load(Format::Interstitial); }
    bool IsInterstitialLoaded() const override;
    bool ShowInterstitial(Result onShow, Action onClose) override;

    void LoadRewardedAd() override { Load(Format::Rewarded); }
    bool IsRewardAvailable() const override;
    bool ShowRewardedAd(const std::string& place, const std::string& placement, Result onRewared) override;

private:
    using Format = Platform::Mediation::Format;
    using AdEvent = Platform::Mediation::Event;

    struct Loading {
        int attempts = 0;  ///< Since the last success.
        CancellationSource pending;
    };

    void OnInitialized() override { isReady = true; }
    void OnAdEvent(Format format, AdEvent event, const Platform::Mediation::Error& error) override;
    void OnImpression(const Platform::Mediation::Impression& impression) override;

    void Load(Format format);
    Task<> Request(Format format);
    Task<> Retry(Format format);

    void OnInterstitialEvent(AdEvent event);
    void ReportInterstitial(bool shown) { Invoke(std::exchange(onInstitialShow, {}), shown); }
    void EndInterstitial(bool shown);

    void OnRewardedEvent(AdEvent event);
    Task<> AwaitRewardedOutcome();
    void EndRewardedAd(bool rewarded);

    std::map<Format, Loading> loading;
    Timer opening{*this};  ///< Fails a show that never comes on screen.
    bool isBannerLoaded = false;
    Result onInstitialShow;
    Action onInstitialClose;
    Result onRewarded;
    std::string rewardAdPlace;  ///< Kept for the impression's revenue.
    bool isAdPlaying = false;
    bool isFinished = false;  ///< The rewarded video has told its outcome.
    bool isRewarded = false;
};

}  // namespace AD
