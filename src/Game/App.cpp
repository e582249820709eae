/*
 * Puts the game together in two steps: Register lets each feature add its part, then Start loads
 * and activates the start scene. The services reach the game through that scene, since a
 * ServiceHandler placed in it receives the ordered service list. Registering therefore has to be
 * complete before the scene is loaded. The calls in Register share no variables here, and the
 * scene is entered by a task that Start does not wait for.
 */
#include "Game/App.h"

#include "Game/Ads/AdService.h"
#include "Game/Ads/Ads.h"
#include "Game/Ads/ConsentServices.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/Database.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Developer/Developer.h"
#include "Game/Economy/Economy.h"
#include "Game/Economy/LifeService.h"
#include "Game/Frameworks/Frameworks.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Game/GameModes/Adventure/Adventure.h"
#include "Game/GameModes/DailyChallenge/DailyChallenge.h"
#include "Game/GameModes/HighIQ/HighIQ.h"
#include "Game/GameModes/OneLine/OneLine.h"
#include "Game/GameModes/Packs/Packs.h"
#include "Game/GameModes/ReradAro/ReradAro.h"
#include "Game/GameModes/ScrewColor/ScrewColor.h"
#include "Game/GameModes/Tormelks/TormelkGameController.h"
#include "Game/Live/DailyGift/DailyGiftFunctionButton.h"
#include "Game/Live/GiftCode/GiftCode.h"
#include "Game/Live/GiftCode/GiftCodeService.h"
#include "Game/Live/LeaderBoard/LeaderBoard.h"
#include "Game/Live/LeaderBoard/LeaderBoardService.h"
#include "Game/Live/LuckySpin/LuckySpinButton.h"
#include "Game/Live/Passes/Passes.h"
#include "Game/Live/Race/Race.h"
#include "Game/Outside/NotificationService.h"
#include "Game/Outside/Outside.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Board/BoardTemplates.h"
#include "Game/Puzzle/Boosters/Booster.h"
#include "Game/Puzzle/Effects/Effects.h"
#include "Game/Puzzle/Flow/Flow.h"
#include "Game/Puzzle/SpecialObjects/SpecialObjects.h"
#include "Game/Puzzle/Tutorials/GameTut.h"
#include "Game/Sales/SaleDistributorService.h"
#include "Game/Sales/Sales.h"
#include "Game/Screens/Common/Common.h"
#include "Game/Screens/EndGame/EndGamePanel.h"
#include "Game/Screens/Gift/GalleryRewardPanel.h"
#include "Game/Screens/Home/Home.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Game/Screens/Level/LevelScreens.h"
#include "Game/Screens/Settings/SettingPanel.h"
#include "Game/StartUp/StartUp.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/Store.h"
#include "Game/Trackers/AnalyticsServices.h"
#include "Game/Trackers/AttributionService.h"
#include "Game/Trackers/Trackers.h"

namespace Game::App {
namespace {

/// In the order in which they are created and started.
Service::Services ServiceList() {
    // clang-format off
    return Service::Services::Of<
          Service::DatabaseService
        , Service::RemoteConfigService
        , Service::PlayerDataService
        , LifeService
        , Service::FirebaseService
        , Service::AnalysticService
        , Service::AdjustService
        , Service::AdService
        , Service::IAPService
        , Service::GDPRService
        , Service::ATTService
        , Service::VibrationService
        , Service::FacebookService
        , Service::EmbraceService
        , Service::NotificationService
        , Service::FirestoreService
        , Service::GiftCodeService
        , Service::LeaderBoardService
        , SaleDistributorService
    >();
    // clang-format on
}

// Loading and activating are separate: the task resumes with the loaded scene and only then makes
// it the active one.
Task<> EnterStartScene() {
    Scenes::Activate(*co_await Scenes::LoadAsync(SceneKey::START));
}

}  // namespace

void Register() {
    // ServiceList is called inside the lambda, so the list is made when the scene's root is filled
    // and not while registering.
    Scenes::Place(SceneKey::START, "Services", [](Object& root) { root.Add<Service::ServiceHandler>(ServiceList()); });
    // Each call from here on is qualified by its feature's namespace. A bare Register() would name
    // this very function and recurse without end. A new feature needs its own call in this list,
    // or nothing it registers can be found at run time.
    Frameworks::Register();
    GameConfig::Register();
    Database::Register();
    StartUp::Register();
    Outside::Register();
    Ads::Register();
    Store::Register();
    Trackers::Register();
    Developer::Register();
    Effects::Register();
    Economy::Register();
    Screens::Common::Register();
    // From here to Race the calls belong to the features under Live.
    GiftCode::Register();
    DailyGift::Register();
    LuckySpin::Register();
    LeaderBoard::Register();
    Passes::Register();
    Race::Register();
    // Distinct from Screens::Level::Register further down: the two namespaces share their last
    // name, and each has its own call.
    Level::Register();
    SpecialObjects::Register();
    Flow::Register();
    Screens::Home::Register();
    Screens::EndGame::Register();
    Screens::Gift::Register();
    Screens::Settings::Register();
    Screens::Hud::Register();
    Screens::Level::Register();
    Boosters::Register();
    Tutorials::Register();
    // From here to DailyChallenge come the game modes, one call for each. A further mode needs its
    // include above and its call here.
    Tormelks::Register();
    Adventure::Register();
    HighIQ::Register();
    ReradAro::Register();
    ScrewColor::Register();
    Packs::Register();
    OneLine::Register();
    DailyChallenge::Register();
    Sales::Register();
}

void Start() {
    // Has to come first, because the start scene gets its "Services" root from it.
    Register();
    // Start returns while the scene may still be loading, so a caller cannot count on the scene
    // being active afterwards.
    EnterStartScene().Forget();
}

}  // namespace Game::App
