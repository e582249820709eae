#include "support/Player.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"

void UntilSaveLoaded(Drive::Driver& game) {
    game.Until(Service::PlayerDataService::IsReady, "the save records");
}

void UntilStarted(Drive::Driver& game) {
    game.Until([] { return Scenes::Active().name == SceneKey::MENU && !LoadingScreen::Instance; },
               "the end of start-up");
}

void StartAtLevel(Drive::Driver& game, int mainLevel) {
    UntilSaveLoaded(game);
    PlayerSave().playData.GetData(Game::GlobalProperty::MainMode).level = mainLevel - 1;
    PlayerSave().playData.Save();
    UntilStarted(game);
}

void SetConfig(const std::string& key, const std::string& value) {
    Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue(key, value);
}
