/*
 * Brings the networks up in stages and passes the app's life on to them. OnStarted leaves
 * InitWhenDue waiting in the background; when it is done, Init runs StartNetworks, which fills
 * adHandler and goes on to LoadFirstAds. Pauses are listened to only after the last of those first
 * loads, so OnPause has no effect before then.
 */
#include "Engine/UI/Input.h"
#include "Game/Ads/AdNetworkAdapter.h"
#include "Game/Ads/AdService.h"
#include "Game/Ads/ApplicationPauseListenner.h"
#include "Game/Ads/MediationAdapter.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"

namespace Service {
namespace {
using Game::GameConfig::Config;
using Game::GameConfig::GameConfigDataHandler;

const ConfigValue AdInitDelay("AdInitDelay", "0");
const ConfigValue AdInitAfterLevel("AdInitAfterLevel", "2");
const ConfigValue PreloadRewardAdRamRequire("PreloadRewardedAdRamRequire");
const ConfigValue LowMemoryProtocol("LowMemoryProtocol");

// The first loads are spread out, so that they do not all want memory at once.
constexpr float BeforeBannerSeconds = 1;
constexpr float BeforeRewardedSeconds = 5;
constexpr float BeforeInterstitialSeconds = 30;
constexpr float ResumeSeconds = 0.3f;
constexpr int WarningsPerRelease = 4;
}  // namespace

AdService::AdService()
    : ads{std::make_shared<AD::TestAdController>(false), std::make_shared<AD::IronSourceAdController>(),
          std::make_shared<AD::AdmobController>()} {}

Task<> AdService::OnCreated() {
    Instance = this;
    return {};
}

Task<> AdService::OnStarted() {
    InitWhenDue().Forget();
    Engine::Input::onLowMemory.Add(this, &AdService::OnLowMemory);
    return {};
}

Task<> AdService::OnDestroyed() {
    TellAll(&IAdHandler::Destroy);
    adHandler.clear();
    return {};
}

void AdService::Init(bool playerSeesAds) {
    SetIsAd(playerSeesAds);
    StartNetworks().Forget();
    GameConfigDataHandler::onUpdate.Add(this, [this](Asset<Config> config) { adConfig = config->adConfig; });
}

Task<> AdService::InitWhenDue() {
    const int delaySeconds = AdInitDelay.GetInt();
    const int levels = AdInitAfterLevel.GetInt();
    Log::Info("AD INIT DELAY {}", delaySeconds);
    // A player who has paid is owed the banner's space from the start, not only once the networks are due.
    SetIsAd(PlayerDataService::IsAd());
    // Both conditions must be met, and they are checked once a second. With a delay of 0 and 2
    // levels the countdown is over at once, and the loop goes on until two levels are won.
    for (int countDown = delaySeconds; countDown > 0 || LevelProgress() < levels; --countDown) {
        co_await Delay(1, WhileAlive());
    }
    Log::Info("=>INIT AdService");
    // Asked again, because the answer may have changed during the wait.
    Init(PlayerDataService::IsAd());
}

Task<> AdService::StartNetworks() {
    adConfig = (co_await GameConfigDataHandler::GetConfig())->adConfig;
    Log::Info("AD INIT");
    // Emptied first, so that a second start does not list a network twice. The plain pointers stay
    // valid because `ads` shares ownership of the networks.
    adHandler.clear();
    for (const auto& network : ads) {
        if (network->active) {
            Engine::Guarded([&] {
                network->Init();
                // Comes after Init, so a network whose Init throws stays off the list.
                adHandler.push_back(network.get());
            });
        }
    }
    co_await LoadFirstAds();
}

Task<> AdService::LoadFirstAds() {
    co_await WaitUntil([this] { return IsNetworkReady(); }, WhileAlive());
    LoadOpenAd();
    co_await Delay(BeforeBannerSeconds, WhileAlive());
    LoadBanner();
    co_await Delay(BeforeRewardedSeconds, WhileAlive());
    if (RAM() >= PreloadRewardAdRamRequire.GetInt()) {
        LoadRewardedAd();
    }
    co_await Delay(BeforeInterstitialSeconds, WhileAlive());
    LoadInterstitial();
    // Removing first keeps a single subscription when the networks are started again.
    AD::ApplicationPauseListenner::onPause.RemoveAll(this);
    AD::ApplicationPauseListenner::onPause.Add(this, &AdService::OnPause);
}

void AdService::OnPause(bool pause) {
    for (IAdHandler* handler : adHandler) {
        handler->OnAppPause(pause);
    }
    // Before the first win, coming back to the app brings no advertisement.
    if (!pause && LevelProgress() != 0) {
        resuming.Start(ResumeSeconds, [this] { ShowOpenAd(); });
    }
}

void AdService::OnLowMemory() {
    // Warnings count even while the protocol is off. With it on, the 4th, 8th and 12th release
    // memory, and those between do nothing.
    if (++warningCount % WarningsPerRelease == 0 && LowMemoryProtocol.GetBool()) {
        DisposeBanner();
        DisposeOpenAd();
        DisposeNativeAd();
    }
}

}  // namespace Service
