// The gates, loads and shows. AdServiceLifeCycle.cpp starts and stops the service.
#include "Game/Ads/AdService.h"

#include "Game/Ads/AdBreakPanel.h"
#include "Game/Ads/AdNetworkSO.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/Answer.h"
#include "Platform/Host.h"

namespace Service {
namespace {
using AD::EAdType;
using Game::GameConfig::EAdConfigProperty;

// Memory in megabytes that a device must exceed for each kind. IsValid looks kinds up with at(),
// which throws for a missing key, so a new kind needs an entry here.
const std::map<EAdType, ConfigValue> RamRequire{
    {EAdType::Banner, ConfigValue("BannerAdRamRequire")},
    {EAdType::Interstitial, ConfigValue("InterstitialAdRamRequire")},
    {EAdType::Reward, ConfigValue("RewardedAdRamRequire")},
    {EAdType::Native, ConfigValue("NativeAdRamRequire")},
    {EAdType::Open, ConfigValue("OpenAdRamRequire")},
};
const ConfigValue OpenAdCoolDown("OpenAdCoolDown");
const ConfigValue OpenAdLevel("OpenAdLevel");
const ConfigValue AdBreakEnable("AdBreakEnable");
const ConfigValue DelayTimeShowAdAfterWatchingRewardedAd("DelayTimeShowAdAfterWatchingRewardedAd");

constexpr auto RewardCount = "RewardCount";
constexpr auto InterstitialCount = "InterstitialCount";

constexpr int UnknownMegabytes = 9999;
/// A full-screen advertisement may take the app to the background, and no app-open one is to greet its return.
constexpr float OpenAdBlockSeconds = 10;
constexpr float FailedInterstitialSeconds = 10;
constexpr float InterstitialLeadSeconds = 0.6f;
constexpr float LeadSeconds = 0.5f;
constexpr float RewardedRepeatSeconds = 5;
constexpr float RewardedSettleSeconds = 0.5f;
constexpr float RewardedReloadSeconds = 2;
constexpr float OpenAdSettleSeconds = 0.25f;
// How long each kind is waited for before the player may dismiss the overlay.
constexpr int InterstitialWaitSeconds = 5;
constexpr int RewardedWaitSeconds = 10;
constexpr int OpenAdWaitSeconds = 4;

void Count(const std::string& preference) {
    Platform::Prefs().SetInt(preference, Platform::Prefs().GetInt(preference) + 1);
}

/// A flow's failure goes to the error list and counts as "no", so that its caller still gets an answer.
Task<bool> OrFalse(Task<bool> flow) {
    try {
        co_return co_await flow;
    } catch (const std::exception& failure) {
        Engine::Errors::Report(failure.what());
    }
    co_return false;
}

}  // namespace

// True as well when there are no networks, since all_of holds for an empty list.
bool AdService::IsNetworkReady() const {
    return std::ranges::all_of(adHandler, &IAdHandler::IsReady);
}

void AdService::SetIsAd(bool value) {
    isAd = value;
    onAdStateChange(value);
}

void AdService::RemoveAd() {
    // Advertisements must be off before the refresh below: a listener that then calls GetNativeAd
    // fails IsAllowed and gets null instead of another advertisement.
    SetIsAd(false);
    HideBanner();
    onNativeAdRefresh();
    TellAll(&IAdHandler::OnAdRemoved);
}

bool AdService::IsSkippingAds() const {
    return adConfig.GetProperty(EAdConfigProperty::SKIP_AD) == 1;
}

// One less than the current main level, so a player on level 5 has a progress of 4.
int AdService::LevelProgress() {
    return Game::GlobalProperty::CurrentMainLevel() - 1;
}

int AdService::TotalRewardedVideoCount() {
    return Platform::Prefs().GetInt(RewardCount);
}

int AdService::TotalInterstitialShowCountOverall() {
    return Platform::Prefs().GetInt(InterstitialCount);
}

int AdService::RAM() {
    const int reported = Platform::ThisDevice().memoryMegabytes;
    // A report of 0 means the amount is unknown. The large substitute keeps such a device from
    // being refused for any requirement below 9999.
    return reported == 0 ? UnknownMegabytes : reported;
}

bool AdService::IsValid(EAdType type) const {
    // The comparison is strict: a device with exactly the required amount is refused.
    return RamRequire.at(type).GetInt() < RAM() && !deactivated.contains(type);
}

// Adds the player's isAd state to IsValid. Rewarded videos are gated by IsValid instead, so they
// remain on offer after RemoveAd.
bool AdService::IsAllowed(EAdType type) const {
    return IsInitialized() && IsValid(type) && isAd;
}

void AdService::Dispose(EAdType type, void (IAdHandler::*dispose)()) {
    if (IsAllowed(type)) {
        // From here on IsValid refuses this kind, so it is neither loaded nor disposed of a second
        // time.
        deactivated.insert(type);
        TellAll(dispose);
    }
}

void AdService::TellAll(void (IAdHandler::*operation)()) {
    std::ranges::for_each(adHandler, operation);
}

bool AdService::Any(bool (IAdHandler::*question)() const) const {
    return std::ranges::any_of(adHandler, question);
}

Task<bool> AdService::Offer(const std::function<bool(IAdHandler&, Result)>& show) {
    return AnswerTo<bool>([&](const Result& answer) {
        // Networks are asked in list order, and none_of stops at the first that takes the request;
        // that network then owes the answer. If all decline, the answer is given here, as the
        // awaiting flow would otherwise never resume.
        if (std::ranges::none_of(adHandler, [&](IAdHandler* handler) { return show(*handler, answer); })) {
            answer(false);
        }
    });
}

// Banners.

void AdService::LoadBanner() {
    if (IsAllowed(EAdType::Banner)) {
        TellAll(&IAdHandler::LoadBanner);
    }
}

void AdService::ShowBanner() {
    if (IsAllowed(EAdType::Banner) && !IsSkippingAds()) {
        // any_of stops at the first network that shows one, so a single call does not raise two
        // banners.
        std::ignore = std::ranges::any_of(adHandler, &IAdHandler::ShowBanner);
    }
}

void AdService::HideBanner() {
    // No gate here: RemoveAd calls this when isAd is already false, and IsAllowed would then leave
    // the banner up.
    TellAll(&IAdHandler::HideBanner);
}

void AdService::DisposeBanner() {
    Dispose(EAdType::Banner, &IAdHandler::DisposeBanner);
}

bool AdService::IsBannerLoaded() const {
    return Any(&IAdHandler::IsBannerLoaded);
}

// Interstitials.

void AdService::LoadInterstitial() {
    if (IsAllowed(EAdType::Interstitial) && !IsSkippingAds()) {
        TellAll(&IAdHandler::LoadInterstitial);
    }
}

bool AdService::CanShowInterstitial() const {
    const int level = LevelProgress() + 1;
    const int startAfter = adConfig.GetProperty(EAdConfigProperty::STARTAFTER);
    const int coolDown = adConfig.GetCoolDown(level);
    const double sinceLast = Time::Now() - lastTimeShowInterstitialAd;
    const bool isOnline = Platform::ThisDevice().online;
    Log::Info("CANSHOWINTER {0} {1} {2} {3} {4} < {5} {6} {7} < {8} {9} <= {10}", IsInitialized(),
              IsValid(EAdType::Interstitial), isOnline, isAd, Time::Now(), timeUntilShowInterAd,
              adConfig.GetProperty(EAdConfigProperty::SKIP_AD), sinceLast, coolDown, level, startAfter);
    // The start level itself is excluded: with STARTAFTER at 3 the first interstitial can come on
    // level 4. The cool-down and the block are separate conditions, and both must have passed.
    return IsAllowed(EAdType::Interstitial) && isOnline && Time::Now() >= timeUntilShowInterAd && !IsSkippingAds() &&
           sinceLast >= coolDown && startAfter < level;
}

void AdService::ShowInterstitial(Action onClosed) {
    if (!CanShowInterstitial() || isBusy) {
        // The callback runs even when nothing is shown, so callers can put their next step in it
        // without asking first.
        return Invoke(onClosed);
    }
    RunInterstitial(std::move(onClosed)).Forget();
}

void AdService::BlockInterstitialAd(float seconds) {
    // Taking the maximum means a new block can lengthen the current one but never shorten it: at
    // time 10, a block of 5 seconds leaves an existing limit of 30 as it is.
    timeUntilShowInterAd = std::max(timeUntilShowInterAd, Time::Now() + seconds);
}

Task<> AdService::RunInterstitial(Action onClosed) {
    // PlayInterstitial has released its guards by the time it answers, so isBusy is down again
    // when onClosed runs. A failure inside it arrives as false, and the reload and the callback
    // still happen.
    if (!co_await OrFalse(PlayInterstitial())) {
        onAdFailed(EAdType::Interstitial);
    }
    LoadInterstitial();
    Invoke(onClosed);
}

Task<bool> AdService::PlayInterstitial() {
    // The guards undo their work on every way out, including an exception. Without this one, a
    // failed flow would leave isBusy up and block later advertisements.
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    ScopeGuard adBreak(AdBreakPanel::Hide);
    BlockOpenAd(OpenAdBlockSeconds);
    onAdStarted(EAdType::Interstitial);
    if (AdBreakEnable.GetBool()) {
        co_await AdBreakPanel::Show();
    }
    // The break offers a purchase that removes advertisements, so the state checked before it may
    // have changed during the wait.
    if (!isAd) {
        co_return false;
    }
    const ScopeGuard overlay(WaitingPanel::Hide);
    co_await WaitingPanel::ShowAsync(1, InterstitialWaitSeconds);
    adBreak.Release();
    co_await Delay(InterstitialLeadSeconds);
    const bool shown = co_await Offer([this](IAdHandler& handler, Result onClosed) {
        // The closing callback carries no result, so success is read from the total: the answer is
        // true only if it has grown since the request. The value is captured by copy because the
        // callback outlives this call.
        const int before = totalInterstitialCount;
        return handler.ShowInterstitial(
            [this](bool appeared) {
                if (appeared) {
                    OnInterstitialShown();
                }
            },
            [=, this] { onClosed(totalInterstitialCount > before); });
    });
    if (!shown) {
        // Moves the start of the cool-down rather than restarting it: with the last show at 100
        // and a cool-down of 30, a failure moves the next chance from 130 to 140.
        lastTimeShowInterstitialAd += FailedInterstitialSeconds;
    }
    Time::SetScale(1);
    co_return shown;
}

void AdService::OnInterstitialShown() {
    // Renewed here because the break and the wait for loading may have used up most of the block
    // set at the start.
    BlockOpenAd(OpenAdBlockSeconds);
    lastTimeShowInterstitialAd = Time::Now();
    Count(InterstitialCount);
    IncreaseInterCount();
    onAdFinished(EAdType::Interstitial);
}

// Rewarded videos.

void AdService::LoadRewardedAd() {
    // Neither isAd nor SKIP_AD is asked, unlike for interstitials.
    if (IsValid(EAdType::Reward)) {
        Log::Info("LOAD REWARDED AD");
        TellAll(&IAdHandler::LoadRewardedAd);
    }
}

bool AdService::IsRewardedAdAvailable() const {
    return IsValid(EAdType::Reward) && Any(&IAdHandler::IsRewardAvailable);
}

void AdService::ShowRewardedAd(std::string place, Result onRewared, bool canSkip, std::string placement) {
    // The order of these checks decides the answer. A service that is not ready, one that is busy,
    // or a repeat within five seconds gives false even if canSkip is set; only after that does
    // skipping grant the reward without a video.
    if (!IsInitialized() || !IsValid(EAdType::Reward)) {
        Invoke(onRewared, false);
        return onADNotInitialized();
    }
    if (isBusy ||
        (lastTimeShowRewardAd && Time::Now(Clock::Unscaled) - *lastTimeShowRewardAd < RewardedRepeatSeconds)) {
        return Invoke(onRewared, false);
    }
    if (canSkip || IsSkippingAds()) {
        return Invoke(onRewared, true);
    }
    RunRewardedAd(std::move(place), std::move(placement), std::move(onRewared)).Forget();
}

Task<bool> AdService::WatchRewardedAd(std::string place) {
    return AnswerTo<bool>([&](Result answer) { ShowRewardedAd(place, std::move(answer)); });
}

Task<> AdService::RunRewardedAd(std::string place, std::string placement, Result onRewared) {
    const bool rewarded = co_await OrFalse(PlayRewardedAd(std::move(place), std::move(placement)));
    // Guarded, so that an exception from the caller's callback does not prevent the reload below.
    Engine::Guarded([&] { Invoke(onRewared, rewarded); });
    co_await Delay(RewardedReloadSeconds, Clock::Unscaled);
    if (!IsRewardedAdAvailable()) {
        LoadRewardedAd();
    }
}

Task<bool> AdService::PlayRewardedAd(std::string place, std::string placement) {
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    const ScopeGuard overlay(WaitingPanel::Hide);
    // Set at the start, so the five seconds between requests count from the beginning of a video,
    // not from its end. Unscaled time keeps them running while the game is paused.
    lastTimeShowRewardAd = Time::Now(Clock::Unscaled);
    onAdStarted(EAdType::Reward);
    BlockOpenAd(OpenAdBlockSeconds);
    if (!IsRewardedAdAvailable()) {
        LoadRewardedAd();
    }
    co_await WaitingPanel::ShowAsync(1, RewardedWaitSeconds);
    co_await Delay(LeadSeconds);
    // The request above may still be loading, so availability is polled for up to ten seconds
    // before the attempt counts as failed.
    if (!co_await WaitAtMost(RewardedWaitSeconds, [this] { return IsRewardedAdAvailable(); })) {
        onAdFailed(EAdType::Reward);
        co_return false;
    }
    const bool rewarded = co_await Offer([&](IAdHandler& handler, Result result) {
        return handler.ShowRewardedAd(place, placement, std::move(result));
    });
    if (rewarded) {
        // A player who has just watched a video is spared both other full-screen kinds for this
        // long. A longer block already in force stays.
        const auto respite = static_cast<float>(DelayTimeShowAdAfterWatchingRewardedAd.GetInt());
        BlockOpenAd(respite);
        BlockInterstitialAd(respite);
        Count(RewardCount);
    }
    // A listener's failure must not cost the player a reward that was earned.
    Engine::Guarded([&] { (rewarded ? onAdFinished : onAdFailed)(EAdType::Reward); });
    // The guards live until the return, so isBusy and the overlay last through this pause too.
    co_await Delay(RewardedSettleSeconds, Clock::Unscaled);
    co_return rewarded;
}

// App-open advertisements.

void AdService::LoadOpenAd() {
    if (IsAllowed(EAdType::Open)) {
        TellAll(&IAdHandler::LoadOpenAd);
    }
}

bool AdService::IsOpenAdAvailable() const {
    return Any(&IAdHandler::IsOpenAdAvailable);
}

bool AdService::CanShowOpenAd() const {
    // The progress must be at least 1 even if OpenAdLevel is 0 or negative, so none appears on
    // main level 1.
    return IsAllowed(EAdType::Open) && !IsSkippingAds() && !isBusy && Time::Now() >= timeUntilShowOpenAd &&
           LevelProgress() >= std::max(1, OpenAdLevel.GetInt());
}

void AdService::ShowOpenAd() {
    if (CanShowOpenAd()) {
        RunOpenAd().Forget();
    }
}

void AdService::DisposeOpenAd() {
    Dispose(EAdType::Open, &IAdHandler::DisposeOpenAd);
}

void AdService::BlockOpenAd(float seconds) {
    timeUntilShowOpenAd = std::max(timeUntilShowOpenAd, Time::Now() + seconds);
}

Task<> AdService::RunOpenAd() {
    if (!IsOpenAdAvailable()) {
        LoadOpenAd();
    }
    // isBusy is not raised in this flow; this block is what makes CanShowOpenAd refuse a second
    // run during the waits below.
    BlockOpenAd(OpenAdBlockSeconds);
    const ScopeGuard overlay(WaitingPanel::Hide);
    const auto raising = WaitingPanel::ShowAsync(1, OpenAdWaitSeconds);
    onAdStarted(EAdType::Open);
    co_await raising;
    co_await Delay(LeadSeconds);
    // The result is not needed: after a timeout the networks are asked all the same, and if none
    // takes the request, Offer answers false.
    co_await WaitAtMost(OpenAdWaitSeconds, [this] { return IsOpenAdAvailable(); });
    if (co_await Offer(&IAdHandler::ShowOpenAd)) {
        lastTimeShowOpenAd = Time::Now();
        onAdFinished(EAdType::Open);
        // The cool-down works through the same time limit as the other blocks, so whichever ends
        // last counts. A failure sets ten seconds instead.
        BlockOpenAd(static_cast<float>(OpenAdCoolDown.GetInt()));
    } else {
        BlockOpenAd(OpenAdBlockSeconds);
        onAdFailed(EAdType::Open);
    }
    co_await Delay(OpenAdSettleSeconds);
}

// Native advertisements.

void AdService::LoadNativeAd() {
    if (IsAllowed(EAdType::Native)) {
        TellAll(&IAdHandler::LoadNativeAd);
    }
}

bool AdService::IsNativeAdAvailable() const {
    return Any(&IAdHandler::IsNativeAdLoaded);
}

std::shared_ptr<Platform::NativeAd> AdService::GetNativeAd() {
    const auto holder = std::ranges::find_if(adHandler, &IAdHandler::IsNativeAdLoaded);
    // The end check must come before the dereference, as no network may hold one. The result is
    // null in that case and also when the kind is not allowed.
    const auto ad = IsAllowed(EAdType::Native) && holder != adHandler.end() ? (*holder)->GetCurrentNativeAd() : nullptr;
    // Asks for a replacement whether or not one was handed out, so an empty result also starts a
    // load for the next call.
    LoadNativeAd();
    return ad;
}

void AdService::ReloadAllNativeAdBanner() {
    LoadNativeAd();
    onNativeAdRefresh();
}

void AdService::DisposeNativeAd() {
    Dispose(EAdType::Native, &IAdHandler::DisposeNativeAd);
}

}  // namespace Service
