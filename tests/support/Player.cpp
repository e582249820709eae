/*
 * Brings a launched game to a known start by changing its loaded save before the home scene sees
 * it. `StartAtLevel` keeps the order: wait for the records, change them, then wait for the home
 * scene and the end of start-up. Changing them earlier would have no records to work on, and later
 * the home scene could already have acted on the old ones.
 */
#include "support/Player.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Live/Passes/PassHandlers.h"
#include "Game/Outside/OutsideViews.h"
#include "support/Outside.h"

namespace {

void SkipIntroductions() {
    DataManagement::SavePackage& save = PlayerSave();
    if (save.seasonMissionData && save.seasonMissionData->IsReady()) {
        save.seasonMissionData->CreateNewSeason();
        save.seasonMissionData->Save();
    }
    save.propertyData.SetInt(EventPassHandler::TutorialProperty, 1);
    // Having had the day's race, the player is not invited to one.
    save.progressData.totalRaceOfDay = 1;
}

}  // namespace

void UntilSaveLoaded(Drive::Driver& game) {
    game.Until(Service::PlayerDataService::IsReady, "the save records");
}

void UntilStarted(Drive::Driver& game) {
    game.Until([] { return Scenes::Active().name == SceneKey::MENU; }, "the home scene");
    // An advertisement holds the loading screen open, so its view ends this wait too. Otherwise
    // the wait could not end, as nobody would close it.
    game.Until([] { return !LoadingScreen::Instance || Scenes::Find<SampleAdView>(); }, "the end of start-up");
    if (LoadingScreen::Instance) {
        WatchAd(game);
        game.Until([] { return !LoadingScreen::Instance; }, "the end of start-up");
    }
}

void StartAtLevel(Drive::Driver& game, int mainLevel, Introductions introductions) {
    UntilSaveLoaded(game);
    // The save counts levels from 0, so main level 5 is stored as 4.
    PlayerSave().playData.GetData(Game::GlobalProperty::MainMode).level = mainLevel - 1;
    PlayerSave().playData.Save();
    // Before the home scene, whose first pop-ups may come up while the loading screen still waits for an advertisement.
    if (introductions == Introductions::Seen) {
        SkipIntroductions();
    }
    UntilStarted(game);
}

void SetConfig(const std::string& key, const std::string& value) {
    Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue(key, value);
}

void PassTime(Drive::Driver& game, int seconds) {
    // Adds to the shift so far: two calls with 60 move the clock by 120 seconds.
    TimeManager::SetCheatSecond(TimeManager::CheatSecond() + seconds);
    game.Wait(2.1f);
}
