/*
 * Connects the passes to the game: it ties each screen key to a panel type, adds three buttons to
 * the home screen and places the season handlers in the menu scene. The handlers and panels open
 * screens by these same keys, so a screen has to be registered before its first use. Values after
 * a key are meant for that panel's Layout.
 */
#include "Game/Live/Passes/Passes.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/PassAnnouncements.h"
#include "Game/Live/Passes/PassButtons.h"
#include "Game/Live/Passes/PassHandlers.h"
#include "Game/Live/Passes/PassPanels.h"
#include "Game/Live/Passes/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"

void Passes::Register() {
    namespace Key = UI::Key;
    using UI::RegisterScreen;

    RegisterScreen<SeasonPassPanel>(Key::SeasonPassPanel);
    RegisterScreen<SeasonPassOfferPanel>(Key::SeasonPassOfferPanel);
    RegisterScreen<SeasonPassStartPanel>(Key::SeasonPassStartPanel);
    // The panel gets a pointer, which stays valid because Pass::Season is a static object.
    RegisterScreen<SeasonPassEndPanel>(Key::SeasonPassEndPanel, &Pass::Season, "Season Over", "");

    RegisterScreen<SeasonMissionPanel>(Key::SeasonMissionPanel);
    // The two values match the parameters of PassOfferPanel::Layout. The season pass offer above
    // gets none, since its name changes with the quarter.
    RegisterScreen<SeasonMissionOfferPanel>(Key::SeasonMissionOfferPanel, &Pass::Mission, "SEASON\nPASS");
    RegisterScreen<SeasonMissionStartPanel>(Key::SeasonMissionStartPanel);
    RegisterScreen<SeasonMissionEndPanel>(Key::SeasonMissionEndPanel, &Pass::Mission, "Season Over",
                                          "What a month! You collected");
    RegisterScreen<SeasonMissionTutPanel>(Key::SeasonMissionTutPanel, &Pass::Mission, "Season Mission",
                                          "Every win brings nuts, until the month is over.");

    RegisterScreen<EventPassPanel>(Key::EventPassPanel);
    RegisterScreen<EventPassOfferPanel>(Key::EventPassOfferPanel, &Pass::Event, "EVENT\nPASS");
    // The event has an end screen but no start screen; EventPassHandler::CreateSeason begins it
    // without one.
    RegisterScreen<EventPassEndPanel>(Key::EventPassEndPanel, &Pass::Event, "Event Over", "Sweet work! You collected");
    RegisterScreen<EventPassTutorialPanel>(Key::EventPassTutorialPanel, &Pass::Event, "Candy Rush",
                                           "A win brings one candy for each block that fell.");

    using enum NoticeIcon::NoticeType;
    constexpr auto Right = HomePanel::Side::Right;
    // No icon is named here; the button keeps its icon image from Layout in seasonImg instead.
    HomePanel::AddButton<SeasonPassButton>(Right, 10,
                                           {.name = "Season",
                                            .caption = "Season",
                                            .unlockLevel = SeasonPassHandler::UnlockLevel,
                                            .notice = CheckClaimSeasonPassReward});
    HomePanel::AddButton<SeasonMissionButton>(Right, 10,
                                              {.name = "Mission",
                                               .icon = "passes/screws",
                                               .caption = "Mission",
                                               .unlockLevel = SeasonMissionHandler::UnlockLevel,
                                               .notice = CheckClaimSeasonMissionReward});
    HomePanel::AddButton<EventPassButton>(Right, 15,
                                          {.name = "Event",
                                           .icon = "passes/candy-jar",
                                           .caption = "Event",
                                           .unlockLevel = EventPassHandler::UnlockLevel,
                                           .notice = CheckClaimEventPassReward});

    // The first two handlers listen from OnEnable and the event handler acts in OnStart, so each
    // load of the menu scene checks the event's switch anew.
    Scenes::Place(SceneKey::MENU, "Passes", [](Object& root) {
        root.Add<SeasonPassHandler>();
        root.Add<SeasonMissionHandler>();
        root.Add<EventPassHandler>();
    });
}
