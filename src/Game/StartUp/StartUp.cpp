/*
 * Registers the start-up screen under its template address and hands the scene loader one callback
 * for each named object, which adds the component to the root it is given. START and LOADING get
 * one object each and MENU gets two.
 */
#include "Game/StartUp/StartUp.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/StartUp/FullScreenStateTracker.h"
#include "Game/StartUp/GameLoader.h"
#include "Game/StartUp/InternetPanel.h"
#include "Game/StartUp/InternetVerifier.h"
#include "Game/StartUp/ScreenKeys.h"

void StartUp::Register() {
    UI::RegisterScreen<InternetPanel>(UI::Key::InternetPanel);
    Scenes::Place(SceneKey::START, "InitLoader", [](Object& root) { root.Add<InitLoader>(); });
    Scenes::Place(SceneKey::LOADING, "GameLoader", [](Object& root) { root.Add<GameLoader>(); });
    Scenes::Place(SceneKey::MENU, "FrameRate", [](Object& root) { root.Add<FullScreenStateTracker>(); });
    Scenes::Place(SceneKey::MENU, "InternetVerifier", [](Object& root) { root.Add<InternetVerifier>(); });
}
