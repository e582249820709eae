/*
 * Puts the debug console and the green screen into the home scene and makes the console's panel
 * known by its address.
 */
#include "Game/Developer/Developer.h"

#include "Engine/UI/Canvas.h"
#include "Game/Developer/DebugConsole.h"
#include "Game/Developer/DisplayAids.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Theme.h"

void Developer::Register() {
    UI::RegisterScreen<DebugConsolePanel>(DebugConsolePanel::Address);
    // In the home scene, so that it sees the fetched configuration.
    Scenes::Place(SceneKey::MENU, "DebugConsole", [](Object& root) { root.Add<DebugConsoleStarter>(); });
    Scenes::Place(SceneKey::MENU, "GreenScreen", [](Object& root) {
        // One step below the backdrop, so the background covers it while that is shown.
        root.Add<Engine::Canvas>(Look::Order::Backdrop - 1);
        root.AddChild("Picture").Stretch().Add<DevelopmentOptions::CameraDevelopmentOption>().Layout();
    });
}
