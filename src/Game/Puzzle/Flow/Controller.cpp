/*
 * Starts levels, replaces the running one and brings the player home when loading fails.
 * `StartLevel` stores the session and creates the mode's controller behind the curtain; that
 * controller later announces itself by message, and `OnGameLoaded` sets it up with the stored
 * session. The session therefore has to be stored before the controller is activated. Both stages
 * run through `GoHomeOnFailure`, which reports an error, loads the menu scene and cancels whoever
 * is waiting.
 */
#include "Game/Puzzle/Flow/Controller.h"

#include "Game/Ads/AdService.h"
#include "Game/Ads/ForceAdNoticePanel.h"
#include "Game/Ads/ScreenKeys.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/SceneLoader/SceneLoader.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/GameModeData.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Common/ScreenKeys.h"

namespace Game {
namespace {
/// A level that announces itself sooner than this after another was started by the same double tap.
constexpr float SecondsBetweenLevels = 2;
constexpr float HomeSettleSeconds = 0.5f;
constexpr float SecondsBetweenAdNotices = 60;

// Hands over the mode data and closes the curtain before the object is activated, because the
// controller needs that data for its own curtain and its start sets off the announcement.
Task<> CreateLevelController(EGameMode gameMode) {
    const auto data = co_await Assets::LoadAsync<GameModeData>(GameModeData::Address(gameMode));
    const Ref<Object> object = co_await Assets::InstantiateAsync(data->gameController, Scenes::Active());
    object->Require<GameController>().gameModeData = data;
    co_await Transitioner::Controller::Instance().Trigger(data->color);
    object->SetActive(true);
}

Task<> SetUpLevel(Ref<GameController> level, std::shared_ptr<LevelSession> session) {
    co_await level->Initialize(session);
    co_await level->InitializeLevel("home");
    // Reached only if both steps succeed. After a failure the curtain stays closed until
    // `OnHomePresented` opens it over the menu.
    Transitioner::Controller::Instance().Release().Forget();
}

Task<> OnHomePresented(Action onLoaded) {
    Transitioner::Controller::Instance().Release().Forget();
    // Counts unscaled time, so a paused or slowed game does not hold the callback back.
    co_await Delay(HomeSettleSeconds, Clock::Unscaled);
    Invoke(onLoaded);
}

/// Waits for the home screen, so that the message stands over it rather than under it, and leaves it there to be read.
Task<> TellLevelFailed() {
    const auto isHomeSeen = [] {
        return !Transitioner::Controller::Instance().IsShown() && UI::PanelManager::Instance &&
               !UI::PanelManager::Instance->Stack().empty();
    };
    // Bound to the `Controller`, which is kept across scenes, so the wait survives the change to
    // the menu.
    co_await WaitUntil(isHomeSeen, Controller::Instance->WhileAlive());
    co_await UI::PanelManager::Open<MessagePanel>(UI::Key::MessagePanel,
                                                  "This level could not be loaded. Please try again later.");
}

bool IsAdNoticeDue(const GameConfig::GameConfig& config, int interstitials) {
    // With `adNoticeCount` at 3 and a stored count of 5, the last condition first holds at 9,
    // since 9 - 5 - 1 is 3. The level must be above the configured one, not equal to it.
    return Time::Now() - GlobalProperty::LastShowForcedAdPopUp > SecondsBetweenAdNotices &&
           GlobalProperty::CurrentMainLevel() > config.adNoticeStartLevel &&
           interstitials != GlobalProperty::LastShowInterCount &&
           interstitials - GlobalProperty::LastShowInterCount - 1 >= config.adNoticeCount;
}

Task<> ShowInterstitialWithNotice(Action onFinish) {
    const auto config = co_await GameConfig::GameConfigDataHandler::GetConfig();
    auto& ads = Service::Get<Service::AdService>();
    bool showsAd = ads.CanShowInterstitial() && Service::PlayerDataService::IsAd();
    if (showsAd && IsAdNoticeDue(config->gameConfig, ads.TotalInterstitialCount())) {
        // Time and count are stored before the notice opens, so they hold even if its answer is
        // that no ad follows.
        GlobalProperty::LastShowForcedAdPopUp = static_cast<float>(Time::Now());
        GlobalProperty::LastShowInterCount = ads.TotalInterstitialCount();
        const auto notice = co_await UI::PanelManager::CreateAsync<ForceAdNoticePanel>(UI::Key::ForceAdNoticePanel);
        showsAd = co_await notice->SetUp();
    }
    if (showsAd) {
        // `onFinish` is handed to the ad here and runs at once in the other branch, so callers can
        // put their next step in it without asking whether an ad was shown.
        ads.ShowInterstitial([onFinish] { Invoke(onFinish); });
    } else {
        Invoke(onFinish);
    }
}

}  // namespace

void Controller::OnStart() {
    if (Instance) {
        // A second instance leaves before it touches `Instance` or registers a listener.
        return Root().Destroy();
    }
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
    // Permanent, because `LoadMenuScene` cleans up the messenger between levels and later levels
    // still need this listener.
    Messenger::AddListener<EventKey::OnGameLoaded>(this, &Controller::OnGameLoaded, Messenger::Permanent);
}

LevelSession Controller::GetCurrentSession(EGameMode gameMode) {
    LevelSession session;
    session.GameMode = gameMode;
    session.Level = PlayerSave().playData.GetData(gameMode).level;
    session.World = gameMode == EGameMode::Adventure ? WorldOf(session.Level) : 0;
    return session;
}

int Controller::WorldOf(int level) {
    const int perWorld = GlobalProperty::AdventureLevelPerWorld;
    // With 20 levels per world, level 39 lies in world 1 and level 40 in world 2. The check for
    // zero avoids a division by zero.
    return perWorld == 0 ? 0 : level / perWorld;
}

// Not a coroutine itself: the panels are closed and the session is stored before the loading task
// is even created. The session is a copy, so the caller's own object does not follow later
// changes.
Task<> Controller::StartLevel(EGameMode gameMode, LevelSession levelSession) {
    UI::PanelManager::Instance->CloseAll();
    Instance->CurrentLevelSession = std::make_shared<LevelSession>(levelSession);
    return GoHomeOnFailure(CreateLevelController(gameMode));
}

Task<> Controller::StartMainMode() {
    Sound::Controller::StopMusic();
    Sound::SoundData::Default().PlayStartSFX();
    LevelSession session = GetCurrentSession(GlobalProperty::MainMode);
    // Levels count from 0: of 100, level 99 is the last, and a saved 100 leads to a random draw.
    if (const int total = Rounds::TotalLevels(session.GameMode); session.Level >= total) {
        session.DrawRandomLevel(total);
    }
    return StartLevel(session.GameMode, session);
}

void Controller::OnGameLoaded(GameController& loaded) {
    // A second start has already replaced the stored session and closed the curtain, so dropping
    // its controller means undoing both. Only the newcomer's object is destroyed: its `Destroy`
    // method would also broadcast `OnGameDestroy` while the first level is still running.
    if (gameController && Time::Now() - lastGameLoaded < SecondsBetweenLevels) {
        loaded.Root().Destroy();
        if (gameController->Session) {
            CurrentLevelSession = gameController->Session;
        }
        Transitioner::Controller::Instance().Release().Forget();
        return;
    }
    lastGameLoaded = Time::Now();
    // Ends the old level before the new one is stored, as `EndLevel` resets `gameController`.
    EndLevel();
    gameController = loaded;
    GoHomeOnFailure(SetUpLevel(loaded, CurrentLevelSession)).Forget();
}

void Controller::EndLevel() {
    if (gameController) {
        gameController->Destroy();
    }
    gameController = nullptr;
}

// C++ allows no `co_await` inside a handler, so the catch block only reports and the way home
// follows after it. The final throw keeps callers from going on as if the level were there;
// `Rebuild`, for one, never reaches `StartBattle`.
Task<> Controller::GoHomeOnFailure(Task<> loading) {
    try {
        co_await loading;
        Instance->lastLevelFailed = false;
        co_return;
    } catch (const std::exception& failure) {
        Engine::Errors::Report(fmt::format("The level failed to load: {}", failure.what()));
    }
    Instance->lastLevelFailed = true;
    co_await LoadMenuScene([] { TellLevelFailed().Forget(); });
    throw Engine::Cancelled{};
}

Task<> Controller::LoadMenuScene(Action onLoaded) {
    co_await Transitioner::Controller::Instance().Trigger(Look::Colors::White);
    const auto loader = SceneLoader::Load(SceneKey::MENU);

    loader->onSceneLoaded.Add([](SceneLoader& loaded) {
        // The level ends before the messenger is cleaned up, so that listeners still hear its
        // `OnGameDestroy`.
        Instance->EndLevel();
        Messenger::Cleanup(false);
        loaded.ActiveScene().Forget();
    });
    loader->onScenePresented.Add([onLoaded](SceneLoader&) { OnHomePresented(onLoaded).Forget(); });
}

void Controller::ShowAdWithNotice(Action onFinish) {
    ShowInterstitialWithNotice(std::move(onFinish)).Forget();
}

}  // namespace Game
