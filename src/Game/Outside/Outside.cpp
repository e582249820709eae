#include "Game/Outside/Outside.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Outside/OutsidePresenter.h"

void Outside::Register() {
    Scenes::Place(SceneKey::START, "Outside", [](Object& root) { root.Add<OutsidePresenter>(); });
}
