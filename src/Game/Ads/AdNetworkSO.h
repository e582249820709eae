#pragma once

#include "Game/Prelude.h"

namespace Platform {
class NativeAd;
}

/// An advertising network as the service sees it. A network serves only the kinds whose operations it overrides.
/// A `Show` says whether the network took the request; if so, it calls each callback exactly once.
class IAdHandler {
public:
    using Result = std::function<void(bool)>;

    virtual ~IAdHandler() = default;

    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
    virtual void Destroy() = 0;
    virtual void OnAdRemoved() {}
    virtual void OnAppPause(bool /*pause*/) {}

    virtual void LoadBanner() {}
    virtual bool IsBannerLoaded() const { return false; }
    virtual bool ShowBanner() { return false; }
    virtual void HideBanner() {}
    virtual void DisposeBanner() {}

    virtual void LoadInterstitial() {}
    virtual bool IsInterstitialLoaded() const { return false; }
    virtual bool ShowInterstitial(Result /*onShow*/, Action /*onClose*/) { return false; }
    virtual void DisposeInterstitialAd() {}

    virtual void LoadRewardedAd() {}
    virtual bool IsRewardAvailable() const { return false; }
    virtual bool ShowRewardedAd(const std::string& /*place*/, const std::string& /*placement*/, Result /*onRewared*/) {
        return false;
    }
    virtual void DisposeRewardedAd() {}

    virtual void LoadOpenAd() {}
    virtual bool IsOpenAdAvailable() const { return false; }
    virtual bool ShowOpenAd(Result /*onShow*/) { return false; }
    virtual void DisposeOpenAd() {}

    virtual void LoadNativeAd() {}
    virtual bool IsNativeAdLoaded() const { return false; }
    virtual std::shared_ptr<Platform::NativeAd> GetCurrentNativeAd() { return nullptr; }
    virtual void DisposeNativeAd() {}
};

namespace AD {

class ADNetworkSO : public IAdHandler, public Engine::Lifetime {
public:
    /// Real time after which an advertisement that has not come on screen counts as failed.
    static constexpr float OpeningPatienceSeconds = 5;

    explicit ADNetworkSO(bool isActive = true) : active(isActive) {}

    bool active;

    bool IsReady() const override { return isReady; }
    void Destroy() override { isReady = false; }

protected:
    bool isReady = false;
};

/// Shows nothing, and reports every interstitial and rewarded video as watched.
class TestAdController final : public ADNetworkSO {
public:
    using ADNetworkSO::ADNetworkSO;

    void Init() override { isReady = true; }
    bool ShowBanner() override { return true; }
    bool IsInterstitialLoaded() const override { return true; }
    bool IsRewardAvailable() const override { return true; }

    bool ShowInterstitial(Result onShow, Action onClose) override {
        showing.Start(ShowSeconds, [onShow] { Invoke(onShow, true); });
        closing.Start(CloseSeconds, [onClose] { Invoke(onClose); });
        return true;
    }

    bool ShowRewardedAd(const std::string&, const std::string&, Result onRewared) override {
        showing.Start(ShowSeconds, [onRewared] { Invoke(onRewared, true); });
        return true;
    }

private:
    static constexpr float ShowSeconds = 1;
    static constexpr float CloseSeconds = 1.4f;

    Timer showing{*this};
    Timer closing{*this};
};

}  // namespace AD
