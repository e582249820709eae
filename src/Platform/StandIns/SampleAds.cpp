/*
 * Plays made-up ads on the backstage's screen and reports them as a mediation service and an ad
 * network would. In the mediation, Load puts a format into the loaded set, and Show takes a
 * full-screen one out again and plays it or reports a failure; a banner stays loaded while it is
 * shown and hidden. Tell and Earn carry events and impressions to the listener, which Initialize
 * must set before an ad is shown. App-open and native ads are objects of their own, with their own
 * callbacks. Each load and show asks Backstage::Answer for an outcome under a name such as
 * "rewarded.load".
 */
#include "Platform/StandIns/SampleAds.h"

#include <array>

namespace Platform::StandIns {
namespace {
using Format = Mediation::Format;

constexpr float RewardedSeconds = 3;
constexpr float InterstitialSeconds = 2;
constexpr float AppOpenSeconds = 1;
const AdValue AppOpenValue{4000, "USD"};
const AdValue NativeValue{1500, "USD"};

// What is fixed for a format: the prefix of its request names, and what Earn reports for each
// impression.
struct FormatFacts {
    std::string request;  ///< Its name in the script.
    std::string adUnit;
    double revenue;
};

// Load, Show and Earn use at(), so a format without a row here would throw.
const std::map<Format, FormatFacts> Formats{
    {Format::Banner, {"banner", "banner", 0.0005}},
    {Format::Interstitial, {"interstitial", "interstitial", 0.008}},
    {Format::Rewarded, {"rewarded", "rewarded_video", 0.015}},
};

// Goes round the three posters: numbers 0, 1 and 2 give each in turn, and 3 gives the first again.
// The array is static, so the reference stays valid.
const Poster& PosterNumber(int number) {
    static const std::array<Poster, 3> Posters{{
        {"outside/soda", "Sunny Fizz", "The lemonade that does not exist."},
        {"outside/rocket", "Moon Picnics", "Lunch with a view. Departs never."},
        {"outside/cactus", "Hug-a-Cactus", "Our softest plant yet. Nearly."},
    }};
    return Posters[number % Posters.size()];
}

// Must be owned by a shared_ptr, because Show and Play call shared_from_this(). Their callbacks
// hold the ad, which keeps it alive on screen even if the game lets go of it.
class SampleAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<SampleAppOpenAd> {
public:
    SampleAppOpenAd(Backstage& shared, const Poster& content) : backstage(shared), poster(content) {}

    bool CanShow() const override { return !isUsed; }

    void Show() override {
        // Set before the outcome is known, so CanShow turns false at once.
        isUsed = true;
        backstage.Answer("open.show", [self = shared_from_this()](const std::string& outcome) {
            if (outcome == Backstage::Ok) {
                self->Play();
            }
        });
    }

private:
    void Play() {
        backstage.Screen().Play({poster, "App open", AppOpenSeconds}, [self = shared_from_this()](bool) {
            // The closing goes through Later and not straight from the screen's callback; self
            // keeps the ad alive until it has been told.
            self->backstage.Later([self] { self->onClosed(); });
        });
        onOpened();
        onPaid(AppOpenValue);
    }

    Backstage& backstage;
    Poster poster;
    bool isUsed = false;
};

class SampleNativeAd final : public NativeAd {
public:
    // Fills in everything the game reads from a native ad, so it is complete once constructed. The
    // icon also serves as its one image.
    SampleNativeAd(Backstage& shared, const Poster& content) : backstage(shared), poster(content) {
        icon = Load(poster.picture);
        images = {icon};
        adChoicesLogo = Load("icons/info");
        headline = poster.headline;
        body = poster.body;
        callToAction = "Sample";
        starRating = 4.5;
    }

    void OnShown() override {
        // Copies the callback and not the ad, so it can still run after the ad is destroyed. The
        // game must set onPaid before this call.
        backstage.Later([paid = onPaid] { paid(NativeValue); });
    }

    void OnCallToAction() override {
        backstage.Screen().Ask({"Sample Ad",
                                poster.picture,
                                headline,
                                "This is only a sample. There is nothing to get.",
                                {{"AdDismiss", "OK"}},
                                "AdDetails"},
                               [](bool) {});
    }

private:
    Bitmap Load(const std::string& picture) const {
        // Takes a name without its ending: "icons/info" is read from art/icons/info.png in the
        // asset folder.
        return LoadPng(backstage.device.assetFolder / "art" / (picture + ".png"));
    }

    Backstage& backstage;
    Poster poster;
};

}  // namespace

void SampleMediation::Initialize(const Settings& settings, Listener& gameListener) {
    listener = &gameListener;
    backstage.Note(
        "ads", "initialize",
        {{"consent", settings.consent}, {"debug", settings.debugsAdapters}, {"metadata", settings.metadata}});
    backstage.Answer("ads.initialize", [this](const std::string& outcome) {
        // Being offline still counts as a completed start.
        if (outcome == Backstage::Ok || outcome == Backstage::Offline) {
            listener->OnInitialized();
        }
    });
}

void SampleMediation::Load(Format format) {
    // Only a banner raises this flag; other formats leave it as it is. It is raised before the
    // answer arrives, so that DestroyBanner can call off a load that is still under way.
    isBannerWanted |= format == Format::Banner;
    backstage.Answer(Formats.at(format).request + ".load", [this, format](const std::string& outcome) {
        // The banner was destroyed while it was loading, so the answer is dropped without an
        // event.
        if (format == Format::Banner && !isBannerWanted) {
            return;
        }
        if (outcome != Backstage::Ok) {
            return Tell(format, Event::LoadFailed, {1, outcome});
        }
        loaded.insert(format);
        Tell(format, Event::Loaded);
        // A banner appears as soon as it has loaded, while the full-screen formats wait for Show.
        if (format == Format::Banner) {
            ShowBanner();
        }
    });
}

void SampleMediation::Show(Format format, const std::string&) {
    if (format == Format::Banner) {
        return ShowBanner();
    }
    // Taken out before the answer, so one load is good for one show: a second Show without a new
    // Load ends in ShowFailed, even if the outcome is Ok.
    const bool wasLoaded = loaded.erase(format) > 0;
    backstage.Answer(Formats.at(format).request + ".show", [=, this](const std::string& outcome) {
        wasLoaded&& outcome == Backstage::Ok ? Play(format) : Tell(format, Event::ShowFailed, {2, outcome});
    });
}

void SampleMediation::ShowBanner() {
    // The && keeps the flag untouched while no banner is loaded. If one is already up, exchange
    // gives true and nothing happens, so a repeated call neither changes the poster nor earns
    // again.
    if (IsLoaded(Format::Banner) && !std::exchange(isBannerShown, true)) {
        backstage.Screen().SetBanner(PosterNumber(shown++));
        backstage.Later([this] { Earn(Format::Banner); });
    }
}

void SampleMediation::HideBanner() {
    // The banner stays in the loaded set, so ShowBanner can bring it back without a new load, with
    // the next poster and a new impression.
    if (std::exchange(isBannerShown, false)) {
        backstage.Screen().SetBanner(std::nullopt);
    }
}

void SampleMediation::DestroyBanner() {
    HideBanner();
    loaded.erase(Format::Banner);
    isBannerWanted = false;
}

void SampleMediation::Play(Format format) {
    const bool isRewarded = format == Format::Rewarded;
    const FullScreenAd ad{PosterNumber(shown++), isRewarded ? "Rewarded" : "Interstitial",
                          isRewarded ? RewardedSeconds : InterstitialSeconds, isRewarded, pausesGame};
    backstage.Screen().Play(ad, [this, format](bool watchedToEnd) { Finish(format, watchedToEnd); });
    // The game hears Opened, then ShowSucceeded, then the impression. Closed comes later, from
    // Finish, when the screen is done.
    Tell(format, Event::Opened);
    Tell(format, Event::ShowSucceeded);
    Earn(format);
}

void SampleMediation::Finish(Format format, bool watchedToEnd) {
    // A reward needs a rewarded ad watched to its end and an Ok outcome as well. Closed is sent in
    // every case and does not wait for the reward's answer.
    if (format == Format::Rewarded && watchedToEnd) {
        backstage.Answer("rewarded.reward", [this](const std::string& outcome) {
            if (outcome == Backstage::Ok) {
                Tell(Format::Rewarded, Event::Rewarded);
            }
        });
    }
    backstage.Later([this, format] { Tell(format, Event::Closed); });
}

void SampleMediation::Earn(Format format) {
    const FormatFacts& facts = Formats.at(format);
    // A rewarded ad, for example, reports 0.015 for the ad unit "rewarded_video", with
    // "sample_rewarded" as the last field.
    listener->OnImpression({facts.revenue, "sample_network", facts.adUnit, "sample_" + facts.request});
}

void SampleMediation::Tell(Format format, Event event, const Error& error) {
    // Load can be called before Initialize; its events then have no one to go to and are dropped.
    if (listener) {
        listener->OnAdEvent(format, event, error);
    }
}

void SampleMediation::LaunchTestSuite() {
    std::string report;
    for (const auto& [format, facts] : Formats) {
        report += facts.request + (IsLoaded(format) ? ": loaded\n" : ": not loaded\n");
    }
    // Drops the last line break. The report is never empty here, since Formats has rows.
    report.pop_back();
    backstage.Screen().Ask(
        {"Test Suite", "icons/ad", listener ? "Started" : "Not started", report, {{"AdDismiss", "OK"}}, "AdTestSuite"},
        [](bool) {});
}

void SampleAdNetwork::LoadAppOpenAd(const std::string&, std::function<void(std::shared_ptr<AppOpenAd>)> onDone) {
    backstage.Answer("open.load", [this, onDone](const std::string& outcome) {
        // The counter moves only when a load succeeds, and it moves before use, so the first ad
        // gets poster 1, "Moon Picnics".
        onDone(outcome == Backstage::Ok ? std::make_shared<SampleAppOpenAd>(backstage, PosterNumber(++loads))
                                        : nullptr);
    });
}

void SampleAdNetwork::LoadNativeAd(const std::string&, std::function<void(std::shared_ptr<NativeAd>)> onDone) {
    backstage.Answer("native.load", [this, onDone](const std::string& outcome) {
        onDone(outcome == Backstage::Ok ? std::make_shared<SampleNativeAd>(backstage, PosterNumber(++loads)) : nullptr);
    });
}

}  // namespace Platform::StandIns
