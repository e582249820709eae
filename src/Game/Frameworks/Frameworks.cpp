#include "Game/Frameworks/Frameworks.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"

namespace Frameworks {

void PlaceStage(const std::string& scene) {
    Scenes::Place(scene, "Main Camera", [](Object& root) { root.Add<Engine::Camera>(); });
    Scenes::Place(scene, "Screens", [](Object& root) {
        root.Add<Engine::Canvas>(Look::Order::Screens);
        root.Add<UI::PanelManager>();
    });
}

void Register() {
    Sound::Register();
    PlaceStage(SceneKey::LOADING);
    PlaceStage(SceneKey::MENU);
}

}  // namespace Frameworks
