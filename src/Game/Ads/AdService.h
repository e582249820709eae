#pragma once

#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/Services/ServiceHandler.h"

#include <set>

class IAdHandler;
namespace Platform {
class NativeAd;
}

namespace AD {
class ADNetworkSO;
enum class EAdType { Banner, Interstitial, Reward, Native, Open };
}  // namespace AD

namespace Service {

/// Decides whether an advertisement may load or show, and is the only caller of the networks' adapters. Every request
/// to show one is answered exactly once. Spans and moments are in seconds of game time.
class AdService final : public ServiceSO {
public:
    /// For views that may come up before the services do.
    static inline Ref<AdService> Instance;

    AdService();

    Event<bool> onAdStateChange;
    Event<AD::EAdType> onAdStarted;
    Event<AD::EAdType> onAdFinished;
    Event<AD::EAdType> onAdFailed;
    Event<> onADNotInitialized;
    Event<> onNativeAdRefresh;

    /// Only the active ones are used, in this order.
    std::vector<std::shared_ptr<AD::ADNetworkSO>> ads;
    Game::GameConfig::AdConfig adConfig;
    bool isBusy = false;  ///< With an interstitial or a rewarded video.

    /// Starts the networks.
    void Init(bool playerSeesAds);
    bool IsInitialized() const { return !adHandler.empty(); }
    bool IsNetworkReady() const;

    /// Whether the player is to see forced advertisements. Rewarded videos are for everybody.
    bool IsAd() const { return isAd; }
    void SetIsAd(bool value);
    void RemoveAd();
    /// Whether the configuration switches advertisements off, and grants rewards without them.
    bool IsSkippingAds() const;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DisposeBanner();
    bool IsBannerLoaded() const;

    void LoadInterstitial();
    bool CanShowInterstitial() const;
    /// Calls `onClosed` at once when none may show.
    void ShowInterstitial(Action onClosed);
    /// A block only ever moves later, like that of app-open advertisements.
    void BlockInterstitialAd(float seconds);

    void LoadRewardedAd();
    bool IsRewardedAdAvailable() const;
    /// Tells `onRewared` whether the reward was earned. With `canSkip` it is, without a video.
    void ShowRewardedAd(std::string place, std::function<void(bool)> onRewared, bool canSkip = false,
                        std::string placement = {});
    /// The same as a task.
    Task<bool> WatchRewardedAd(std::string place);

    void LoadOpenAd();
    bool IsOpenAdAvailable() const;
    bool CanShowOpenAd() const;
    void ShowOpenAd();
    void DisposeOpenAd();
    void BlockOpenAd(float seconds);

    void LoadNativeAd();
    bool IsNativeAdAvailable() const;
    /// Hands over a loaded one, or null, and sends for the next.
    std::shared_ptr<Platform::NativeAd> GetNativeAd();
    void ReloadAllNativeAdBanner();
    void DisposeNativeAd();

    /// The number of main-mode levels won.
    static int LevelProgress();
    static int TotalRewardedVideoCount();
    static int TotalInterstitialShowCountOverall();
    /// Of this run.
    int TotalInterstitialCount() const { return totalInterstitialCount; }
    int IncreaseInterCount() { return ++totalInterstitialCount; }
    /// Each is 0 before the first.
    double LastTimeShowInterAd() const { return lastTimeShowInterstitialAd; }
    double LastTimeShowOpenAd() const { return lastTimeShowOpenAd; }
    /// In real time.
    double LastTimeShowRewardAd() const { return lastTimeShowRewardAd.value_or(0); }

    Task<> OnCreated() override;
    Task<> OnStarted() override;
    Task<> OnDestroyed() override;

private:
    using Result = std::function<void(bool)>;

    Task<> InitWhenDue();
    Task<> StartNetworks();
    Task<> LoadFirstAds();
    void OnPause(bool pause);
    void OnLowMemory();

    /// In megabytes.
    static int RAM();
    /// The memory gate.
    bool IsValid(AD::EAdType type) const;
    /// The gate that all forced advertisements share.
    bool IsAllowed(AD::EAdType type) const;
    void Dispose(AD::EAdType type, void (IAdHandler::*dispose)());
    void TellAll(void (IAdHandler::*operation)());
    bool Any(bool (IAdHandler::*question)() const) const;
    /// Offers a show to each adapter until one takes it; false when none does.
    Task<bool> Offer(const std::function<bool(IAdHandler&, Result)>& show);

    Task<> RunInterstitial(Action onClosed);
    Task<bool> PlayInterstitial();
    void OnInterstitialShown();
    Task<> RunRewardedAd(std::string place, std::string placement, Result onRewared);
    Task<bool> PlayRewardedAd(std::string place, std::string placement);
    Task<> RunOpenAd();

    std::vector<IAdHandler*> adHandler;
    std::set<AD::EAdType> deactivated;  ///< For the rest of the run, by a shortage of memory.
    bool isAd = true;
    int warningCount = 0;
    int totalInterstitialCount = 0;
    double lastTimeShowInterstitialAd = 0;
    double lastTimeShowOpenAd = 0;
    std::optional<double> lastTimeShowRewardAd;
    double timeUntilShowInterAd = 0;
    double timeUntilShowOpenAd = 0;
    Timer resuming{*this};
};

}  // namespace Service
