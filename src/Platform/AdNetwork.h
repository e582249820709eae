#pragma once

#include "Platform/Media.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
};

/// Shows once. Letting go of it destroys it.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdValue&)> onPaid;
};

/// Content that the game lays out itself. Letting go of it destroys it.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual void OnShown() = 0;
    virtual void OnCallToAction() = 0;

    std::vector<Bitmap> images;
    Bitmap icon;  ///< Without pixels when the advertisement has none, like the logo.
    Bitmap adChoicesLogo;
    std::string headline;
    std::string body;
    std::string callToAction;
    double starRating = 0;  ///< From 0 to 5.
    std::function<void(const AdValue&)> onPaid;
};

/// App-open and native advertisements. A load that fails gives null.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, std::function<void(std::shared_ptr<AppOpenAd>)> onDone) = 0;
    virtual void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> onDone) = 0;
};

}  // namespace Platform
