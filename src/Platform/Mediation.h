#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

/// Banners, interstitials and rewarded videos, from whichever network pays best.
class Mediation {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class Event { Loaded, LoadFailed, Opened, ShowSucceeded, ShowFailed, Rewarded, Closed };

    struct Error {
        int code = 0;
        std::string description;
    };

    struct Impression {
        std::optional<double> revenue;  ///< In US dollars.
        std::string adNetwork;
        std::string adUnit;  ///< Names the format.
        std::string instanceName;
    };

    struct Settings {
        std::string appKey;
        bool measuresAdQuality = false;
        bool consent = false;
        bool loadsRewardedManually = false;
        bool debugsAdapters = false;
        std::map<std::string, std::string> metadata;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitialized() = 0;
        /// `error` is filled for the two failures only.
        virtual void OnAdEvent(Format format, Event event, const Error& error) = 0;
        virtual void OnImpression(const Impression& impression) = 0;
    };

    virtual ~Mediation() = default;

    /// The listener replaces any earlier one, and must stay for the rest of the run.
    virtual void Initialize(const Settings& settings, Listener& listener) = 0;
    virtual bool IsLoaded(Format format) const = 0;
    /// A banner is as wide as the screen, lies at its bottom, and shows as soon as it has loaded.
    virtual void Load(Format format) = 0;
    /// An empty placement is the default one.
    virtual void Show(Format format, const std::string& placement = {}) = 0;
    virtual void HideBanner() = 0;
    /// Also drops a banner that is on its way.
    virtual void DestroyBanner() = 0;
    /// Whether the game stands still under a full-screen advertisement.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void OnAppPause(bool pause) = 0;
    virtual void LaunchTestSuite() = 0;
};

}  // namespace Platform
