/*
 * Translates between the game's requests and the mediation service's events. Loads go through Load
 * and Request, and failed ones come back through Retry with growing pauses. A show stores its
 * callbacks and starts the `opening` timer; events, or that timer, then lead to EndInterstitial or
 * EndRewardedAd, which undo the pause and answer the caller. Callbacks are moved out before they
 * are called, so a later event cannot answer the same request twice.
 */
#include "Game/Ads/MediationAdapter.h"

#include "Engine/Audio/AudioSource.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Outside/Answer.h"
#include "Game/Outside/Identifier.h"
#include "Game/Trackers/AdRevenueTracker.h"
#include "Platform/Host.h"
#include "Platform/Outside.h"

namespace AD {
namespace {
constexpr float LoadDelaySeconds = 1;
constexpr int MostDoublings = 6;
/// How long after a video has closed its reward may still be reported.
constexpr float LateRewardSeconds = 2;

Platform::Mediation& Sdk() {
    return Platform::Outside().GetMediation();
}
}  // namespace

void IronSourceAdController::Init() {
    Platform::Mediation::Settings settings{
        .appKey = Identifier(EIDType::IRONSOURCE_APP_KEY),
        .measuresAdQuality = true,
        .consent = true,
        .loadsRewardedManually = true,
        .debugsAdapters = Platform::Prefs().GetInt(DebugPreference) == 1,
        .metadata = {{"do_not_sell", "false"}, {"is_child_directed", "false"}},
    };
    if (settings.debugsAdapters) {
        settings.metadata["is_test_suite"] = "enable";
    }
    if (settings.appKey.empty()) {
        return Log::Info("Mediation cannot start without an app key");
    }
    Sdk().Initialize(settings, *this);
}

void IronSourceAdController::OnAdRemoved() {
    DisposeBanner();
    // Drops an interstitial load or retry that is still waiting. Rewarded videos are left alone,
    // as they do not depend on the removal.
    loading[Format::Interstitial].pending.Restart();
}

void IronSourceAdController::OnAppPause(bool pause) {
    Sdk().OnAppPause(pause);
}

bool IronSourceAdController::ShowBanner() {
    // Without a loaded banner this only sends for one, and the request still counts as taken.
    isBannerLoaded ? Sdk().Show(Format::Banner) : LoadBanner();
    return true;
}

void IronSourceAdController::HideBanner() {
    Sdk().HideBanner();
}

void IronSourceAdController::DisposeBanner() {
    // Cancels a waiting load or retry, which would otherwise bring the banner back after its
    // disposal.
    loading[Format::Banner].pending.Restart();
    isBannerLoaded = false;
    Sdk().HideBanner();
    Sdk().DestroyBanner();
    Log::Info("DISPOSE BANNER");
}

bool IronSourceAdController::IsInterstitialLoaded() const {
    return Sdk().IsLoaded(Format::Interstitial);
}

bool IronSourceAdController::ShowInterstitial(Result onShow, Action onClose) {
    // Stored before anything can fail, because EndInterstitial answers through these two.
    onInstitialShow = std::move(onShow);
    onInstitialClose = std::move(onClose);
    if (IsInterstitialLoaded()) {
        opening.Start(OpeningPatienceSeconds, [this] { EndInterstitial(false); }, Clock::Unscaled);
        Sdk().SetPauseGame(true);
        Sdk().Show(Format::Interstitial);
    } else {
        EndInterstitial(false);
    }
    // True means that the request was taken, not that something was shown; the outcome goes to the
    // callbacks.
    return true;
}

bool IronSourceAdController::IsRewardAvailable() const {
    return Sdk().IsLoaded(Format::Rewarded);
}

bool IronSourceAdController::ShowRewardedAd(const std::string& place, const std::string& placement, Result onRewared) {
    if (!onRewared) {
        return true;
    }
    // Clears what a reward reported too late for the previous video may have left behind.
    isRewarded = isFinished = false;
    onRewarded = std::move(onRewared);
    rewardAdPlace = place;
    if (IsRewardAvailable()) {
        opening.Start(OpeningPatienceSeconds, [this] { EndRewardedAd(false); }, Clock::Unscaled);
        Sdk().Show(Format::Rewarded, placement);
    } else {
        EndRewardedAd(false);
    }
    return true;
}

void IronSourceAdController::OnAdEvent(Format format, AdEvent event, const Platform::Mediation::Error& error) {
    if (event == AdEvent::LoadFailed || event == AdEvent::ShowFailed) {
        Log::Info("{} {}: {} {}", EnumName(format), EnumName(event), error.code, error.description);
    }
    if (event == AdEvent::Loaded) {
        loading[format].attempts = 0;
    } else if (event == AdEvent::LoadFailed) {
        Retry(format).Forget();
    }
    if (format == Format::Interstitial) {
        OnInterstitialEvent(event);
    } else if (format == Format::Rewarded) {
        OnRewardedEvent(event);
    } else if (event == AdEvent::Loaded || event == AdEvent::LoadFailed) {
        // Other banner events leave the flag as it is.
        isBannerLoaded = event == AdEvent::Loaded;
    }
}

void IronSourceAdController::OnImpression(const Platform::Mediation::Impression& impression) {
    const bool isRewardedVideo = AdKey::Mentions(impression.adUnit, AdKey::REWARD);
    // The place is used up by the first rewarded impression, so a later one cannot be credited to
    // it.
    AdRevenueTracker::SendRevenueIronsource(impression, isRewardedVideo ? std::exchange(rewardAdPlace, {}) : "");
}

void IronSourceAdController::Load(Format format) {
    // An interstitial that is already loaded is kept, while the other formats are requested
    // regardless.
    if (format != Format::Interstitial || !IsInterstitialLoaded()) {
        ++loading[format].attempts;
        Request(format).Forget();
    }
}

Task<> IronSourceAdController::Request(Format format) {
    co_await Delay(LoadDelaySeconds, loading[format].pending.Token());
    Sdk().Load(format);
}

Task<> IronSourceAdController::Retry(Format format) {
    // Loads that fail together lead to one retry, not to one each.
    const CancellationToken newest = loading[format].pending.Restart();
    // Load has already counted the failed attempt, so the pauses are 2, 4, 8 seconds and so on, up
    // to 64 from the sixth attempt. Request adds its own second to each.
    co_await Delay(static_cast<float>(1 << std::min(MostDoublings, loading[format].attempts)), newest);
    Load(format);
}

void IronSourceAdController::OnInterstitialEvent(AdEvent event) {
    if (event == AdEvent::Opened) {
        opening.Stop();
    } else if (event == AdEvent::ShowSucceeded) {
        opening.Stop();
        loading[Format::Interstitial].attempts = 0;
        // Reports the success early. The report made on closing then finds the callback gone, and
        // only onInstitialClose is left to call.
        ReportInterstitial(true);
    } else if (event == AdEvent::Closed || event == AdEvent::ShowFailed) {
        // A close counts as shown even if no success was reported before it.
        EndInterstitial(event == AdEvent::Closed);
    }
}

void IronSourceAdController::EndInterstitial(bool shown) {
    opening.Stop();
    // The outcome is told before the close, so the caller knows it by the time onInstitialClose
    // runs.
    ReportInterstitial(shown);
    Sdk().SetPauseGame(false);
    Invoke(std::exchange(onInstitialClose, {}));
}

void IronSourceAdController::OnRewardedEvent(AdEvent event) {
    if (event == AdEvent::Opened) {
        opening.Stop();
        Sdk().SetPauseGame(true);
        isFinished = false;
        isAdPlaying = true;
        Engine::AudioSource::SetAllPaused(true);
        // Game time stands still from here until EndRewardedAd, so waits in between must use the
        // unscaled clock.
        Time::SetScale(0);
    } else if (event == AdEvent::Rewarded) {
        isRewarded = isFinished = true;
    } else if (event == AdEvent::ShowFailed) {
        isFinished = true;
        EndRewardedAd(false);
    } else if (event == AdEvent::Closed) {
        // The reward may arrive after the close, so the outcome is not decided yet.
        AwaitRewardedOutcome().Forget();
    }
}

Task<> IronSourceAdController::AwaitRewardedOutcome() {
    // Ends at once if the reward came first. One reported 1.5 seconds after the close still
    // counts; after 2 seconds without one the answer is false.
    co_await WaitAtMost(LateRewardSeconds, [this] { return isFinished; }, {}, Clock::Unscaled);
    EndRewardedAd(isRewarded);
}

void IronSourceAdController::EndRewardedAd(bool rewarded) {
    opening.Stop();
    isRewarded = false;
    // Sound and time scale are restored only if the video had opened, so a show that failed
    // earlier does not disturb a time scale set elsewhere.
    if (std::exchange(isAdPlaying, false)) {
        Engine::AudioSource::SetAllPaused(false);
        Time::SetScale(1);
    }
    Sdk().SetPauseGame(false);
    // After a reward the place is kept, because the impression that needs it may come later.
    if (!rewarded) {
        rewardAdPlace.clear();
    }
    Invoke(std::exchange(onRewarded, {}), rewarded);
}

}  // namespace AD
