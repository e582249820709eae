/*
 * Opens a help screen for a special object whose kind the player has not met before, and pauses
 * the level while it is up. It listens only while enabled, and the saved player properties hold
 * one mark per kind.
 */
#include "Game/Puzzle/Tutorials/SpecialObjectTutHandler.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"
#include "Game/Screens/Level/ObjectHelp.h"
#include "Game/Screens/Level/ScreenKeys.h"

void SpecialObjectTutHandler::OnEnable() {
    Messenger::AddListener<EventKey::OnGameStart>(this, &SpecialObjectTutHandler::OnGameStart);
}

void SpecialObjectTutHandler::OnDisable() {
    Messenger::RemoveListeners(this);
}

Task<> SpecialObjectTutHandler::OnGameStart() {
    const SpecialObject& object = Root().Require<SpecialObject>();
    // typeid on the reference yields the object's actual class, so an ice block gives "IceBlock"
    // and not the name of the base.
    const std::string key = Engine::ShortName(typeid(object));
    if (PlayerSave().propertyData.GetInt(key) != 0) {
        co_return;
    }
    // The mark is set before the wait below. With three ice blocks on one board, the first handler
    // sets it and the other two find 1 and stop.
    PlayerSave().propertyData.SetInt(key, 1);
    // Queued, so that with two new kinds on one board the first screen's closing does not resume play under the second.
    const auto panel =
        co_await UI::PanelManager::CreateAsync<QuickObjectTutPanel>(UI::Key::SpecialObjectTutPanel, true, 0);
    // The object can disappear while the panel is being created. The panel is then discarded
    // before the level is paused.
    if (IsDestroyed()) {
        co_return panel->Destroy();
    }
    // The pause starts here and lasts until the panel closes. The shared pointer lets the handler
    // be copied while there is still one hold.
    panel->onClosed.Add(this, [pause = std::make_shared<ScopeGuard>(Game::LevelPause::Hold())] { pause->Release(); });
    panel->SetUp(key);
}
