/*
 * Registers the shared assets and templates, and places the objects that the start, loading and
 * menu scenes need. PlaceStage gives a scene its camera, spawner and screen manager, and Register
 * uses it for the loading and menu scenes. The screen managers load their themes by address, so
 * the theme asset must be registered before such an object is built.
 */
#include "Game/Frameworks/Frameworks.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/SceneLoader/Transitioner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/TouchPointer.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Frameworks/Utilities/UpdateSlicer.h"
#include "Game/Look/Effects.h"

namespace Frameworks {

namespace {
constexpr auto ThemesAddress = "PanelThemeMapper";

// Each entry of "themeMaps" pairs an "ID" with its list of alternatives, and each alternative
// names a theme and an "id". The two keys differ in case.
UI::PanelThemeMapper ParseThemes(const Json& document) {
    using Mapper = UI::PanelThemeMapper;
    const auto alternative = [](const Json& json) {
        return Mapper::Alternative{EnumAt<UI::ETheme>(json.at("theme")), json.at("id")};
    };
    return {ParseList(document, "themeMaps", [&](const Json& json) {
        return Mapper::ThemeMap{json.at("ID"), ParseList(json, "alternatives", alternative)};
    })};
}

}  // namespace

void PlaceStage(const std::string& scene, int screensOrder) {
    Scenes::Place(scene, "Main Camera", [](Object& root) { root.Add<Engine::Camera>(); });
    Scenes::Place(scene, "Spawner", [](Object& root) { root.Add<Game::Pool::GameObjectSpawner>(); });
    // The order is captured by value, so the builder does not depend on this call's parameter
    // still existing.
    Scenes::Place(scene, "Screens", [screensOrder](Object& root) {
        root.Add<Engine::Canvas>(screensOrder);
        // The address has to be the one that Register uses for the theme asset.
        root.Add<UI::PanelManager>().themeMapper = *Assets::Load<UI::PanelThemeMapper>(ThemesAddress);
    });
}

void Register() {
    RegisterDataAsset(ThemesAddress, "config/screen-themes.json", ParseThemes);
    Sound::Register();
    // Each template adds its component and lays it out in the same step, so an instance has its
    // children before anything sets it up.
    Assets::RegisterTemplate(LoadingScreen::Address, [](Object& root) { root.Add<LoadingScreen>().Layout(); });
    Assets::RegisterTemplate(WaitingPanel::Address, [](Object& root) { root.Add<WaitingPanel>().Layout(); });
    Game::Effect::Register(Game::Pool::ObjectCollection::DisableEffect, Look::Order::BoardEffects,
                           Look::SparkleBurst(0.5f));

    Scenes::Place(SceneKey::START, "Curtain", Game::Transitioner::BuildCurtain);
    Scenes::Place(SceneKey::START, "UpdateSlicer", [](Object& root) { root.Add<UpdateSlicer>(); });
    // The offline screen has to stand in front of the loading screen.
    PlaceStage(SceneKey::LOADING, Look::Order::Loading + 1);
    PlaceStage(SceneKey::MENU);
    // The pointer gets a canvas of its own, so its drawing order is independent of that of the
    // screens.
    Scenes::Place(SceneKey::MENU, "Touch", [](Object& root) {
        root.Add<Engine::Canvas>(Look::Order::Touch);
        root.AddChild("Pointer").Add<TouchPointer>().Layout();
    });
}

}  // namespace Frameworks
