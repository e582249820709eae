/*
 * Decides, when the menu scene starts, between going into a level and opening the home panel with
 * its music and banner. Registration ties the panel to its key and the loader to the scene.
 */
#include "Game/Screens/Home/Home.h"

#include "Game/Ads/AdService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Game/Screens/Home/ScreenKeys.h"

using Game::Controller;
using Game::GlobalProperty;

Task<> LoadHomePanel::Load() {
    constexpr float SettleSeconds = 1;
    co_await NextFrame(WhileAlive());
    // A failed attempt at level 1 leads to the home screen. Without that exception the player
    // would be put straight back into the level.
    if (GlobalProperty::CurrentMainLevel() == 1 && !(Controller::Instance && Controller::Instance->lastLevelFailed)) {
        Controller::StartLevel(GlobalProperty::MainMode, Controller::GetCurrentSession(GlobalProperty::MainMode))
            .Forget();
        co_return;
    }
    Sound::SoundData::Default().PlayMenuTheme();
    UI::PanelManager::Open<HomePanel>(UI::Key::HomePanel).Forget();
    Service::Get<Service::AdService>().ShowBanner();
    co_await Delay(SettleSeconds, WhileAlive());
    Messenger::Broadcast<EventKey::OnHomeLoaded>(loadHomeCount);
    // Raised after the broadcast, so listeners get 0 for the first load of a run.
    ++loadHomeCount;
}

void Screens::Home::Register() {
    UI::RegisterScreen<HomePanel>(UI::Key::HomePanel);
    Scenes::Place(SceneKey::MENU, "LoadHomePanel", [](Object& root) { root.Add<LoadHomePanel>(); });
}
