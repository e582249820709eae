/*
 * Carries the game from the start scene through the loading scene to the home scene. `GameLoader`
 * first applies logging, frame rate and resolution, then checks the connection, starts the
 * services and loads the home scene, one after the other. The loading screen is handed along to
 * show progress, the first half for the services and the rest for the scene. It is hidden last,
 * after a possible app-open advertisement.
 */
#include "Game/StartUp/GameLoader.h"

#include "Game/Ads/AdService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneLoader.h"
#include "Game/Outside/Answer.h"
#include "Game/StartUp/FrameRateHandler.h"
#include "Game/StartUp/InternetVerifier.h"
#include "Platform/Host.h"

namespace {

constexpr int MaxRenderWidth = 1080;
constexpr float ServiceShare = 0.5f;  ///< Of the progress bar; the home scene has the rest.
constexpr float ServiceFillSeconds = 1;
constexpr float RemoteWaitSeconds = 2;
/// Real time from asking for the app-open advertisement until the loading screen starts closing beneath it.
constexpr float OpenAdLeadSeconds = 1;

const ConfigValue WaitForOpenAdTime("WaitForOpenAdTime", "4");

Service::AdService& Ads() {
    return Service::Get<Service::AdService>();
}

Task<> WaitForRemote() {
    Log::Info("WAIT FOR REMOTE");
    const Service::RemoteConfigService& remote = Service::Get<Service::RemoteConfigService>();
    // Bounds the wait, so that a slow or absent remote config delays the start by about 2 seconds
    // and does not block it.
    const double deadline = Time::Now() + RemoteWaitSeconds;
    while (!remote.isReady && !Time::HasReached(deadline)) {
        co_await NextFrame();
    }
    Log::Info("=> WAIT FOR REMOTE {}", remote.isReady ? "True" : "False");
}

}  // namespace

void InitLoader::OnCreate() {
    Platform::ThisDevice().ReportFullyDrawn();
}

Task<> InitLoader::Load() {
    Scenes::Activate(*co_await Scenes::LoadAsync(SceneKey::LOADING));
}

void GameLoader::OnStart() {
    ConfigSystem();
    OptimizeResolution();
    Load().Forget();
}

void GameLoader::ConfigSystem() {
    Log::SetEnabled(Platform::Prefs().GetInt("EnableLog") == 1);
    // Writes back the stored switch unchanged, for the sake of the frame rate request that comes
    // with it.
    FrameRateHandler::SetBatterySaver(FrameRateHandler::IsBatterySaverEnabled());
}

void GameLoader::OptimizeResolution() {
    const Platform::PixelSize screen = Platform::Screen().ScreenSize();
    // Narrower screens keep their own width, and the height follows the aspect: 1440x3200 is drawn
    // at 1080x2400.
    const int width = std::min(screen.width, MaxRenderWidth);
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    Platform::Screen().SetResolution({width, Engine::RoundToInt(static_cast<float>(width) / aspect)});
}

Task<> GameLoader::Load() {
    const Ref<LoadingScreen> loadingScreen = co_await LoadingScreen::Create();
    loadingScreen->Show();
    try {
        // Tuning reads absorb their failures, and nothing is playable without this table.
        Service::DatabaseService::ConfigTable();
        // Comes before the services, so that when a network is required they start with a
        // connection.
        co_await InternetVerifier::WaitForInternet();
        co_await LoadService(loadingScreen);
        co_await LoadMenuScene(loadingScreen);
    } catch (const std::exception& failure) {
        // The screen stays up with the message, as rethrowing skips the `Hide` at the end.
        loadingScreen->ShowFailure(failure.what());
        throw;
    }
    co_await ShowOpenAd();
    loadingScreen->Hide();
}

Task<> GameLoader::LoadService(Ref<LoadingScreen> loadingScreen) {
    const Task<> services = Service::ServiceHandler::Instance->StartServices();
    // The bar moves by time and not by real progress: after half a second it stands at 0.25. The
    // wait below the loop covers services that take longer than the second.
    for (float elapsed = 0; elapsed < ServiceFillSeconds; elapsed += Time::Delta()) {
        loadingScreen->SetProgress(ServiceShare * elapsed / ServiceFillSeconds);
        co_await NextFrame();
    }
    co_await services;
}

Task<> GameLoader::LoadMenuScene(Ref<LoadingScreen> loadingScreen) {
    const std::shared_ptr<SceneLoader> loader = SceneLoader::Load(SceneKey::MENU);
    loader->onSceneLoading.Add([loadingScreen](SceneLoader&, float fraction) {
        // Maps the scene's progress to the second half of the bar, so a fraction of 0.5 shows as
        // 0.75.
        loadingScreen->SetProgress(Engine::Lerp(ServiceShare, 1, fraction));
    });
    // Waiting before the scene is activated gives the home scene a chance to start with remote
    // values.
    co_await WaitForRemote();
    co_await loader->ActiveScene();
}

Task<> GameLoader::ShowOpenAd() {
    // Level 1 means that no level has been won yet.
    if (Game::GlobalProperty::CurrentMainLevel() == 1 || !Ads().IsAd()) {
        co_return;
    }
    const auto patience = static_cast<float>(WaitForOpenAdTime.GetInt());
    // When no advertisement is ready in time, the start simply goes on without one.
    if (co_await WaitAtMost(patience, [] { return Ads().IsOpenAdAvailable(); })) {
        Ads().ShowOpenAd();
        // A full-screen advertisement stops game time, and the loading screen is to close beneath it.
        co_await Delay(OpenAdLeadSeconds, Clock::Unscaled);
    }
}
