/*
 * Connects the race to the rest of the game through one call: its screens by key, its button on
 * the home panel, its handler in the menu scene and its check for grouped objects.
 */
#include "Game/Live/Race/Race.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Race/RaceHandler.h"
#include "Game/Live/Race/ScreenKeys.h"
#include "Game/Live/Race/SmartRaceButton.h"
#include "Game/Live/Race/SmartRaceProgressPanel.h"
#include "Game/Live/Race/SmartRaceStartPanel.h"
#include "Game/Screens/Home/HomePanel.h"

void Race::Register() {
    UI::RegisterScreen<SmartRaceStartPanel>(UI::Key::SmartRaceStartPanel);
    UI::RegisterScreen<SmartRaceStartBanner>(UI::Key::SmartRaceStartBanner);
    UI::RegisterScreen<SmartRaceProgressPanel>(UI::Key::SmartRaceProgressPanel);
    using enum NoticeIcon::NoticeType;
    // The unlock level is the same setting that RaceHandler tests before it creates a race, so
    // button and race open at one level. The two notice flags are combined into one mask.
    HomePanel::AddButton<SmartRaceButton>(HomePanel::Side::Left, 30,
                                          {.name = "Race",
                                           .icon = "race/flag",
                                           .caption = "Race",
                                           .unlockLevel = RaceHandler::levelUnlock,
                                           .notice = SmartRaceReady | SmartRaceFinish});
    Scenes::Place(SceneKey::MENU, "Race", [](Object& root) { root.Add<RaceHandler>(); });
    using UI::Group::ObjectActiveHandler;
    // Assigning by group type replaces an earlier check for SmartRace, so registering twice leaves
    // one.
    ObjectActiveHandler::stateChecks[ObjectActiveHandler::GroupType::SmartRace] =
        std::make_shared<UI::Group::StateCheckSmartRace>();
}
