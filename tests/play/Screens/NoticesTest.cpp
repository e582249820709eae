#include "Game/Screens/Common/Notices.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Common/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;

const ScreenCases NoticeScreens{
    {"QuickNoticePopUp",
     [](Driver& game) {
         StartAtLevel(game, 3);
         game.Tap("Rank");
     }},
    {"NoticePopUp",
     [](Driver& game) {
         StartAtLevel(game, 3);
         NoticePopUp::Open("Your next level", HomePanel::Instance->Root().Find("Play"));
     }},
    {"MessagePanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         UI::PanelManager::Open<MessagePanel>(UI::Key::MessagePanel, "Something to read").Forget();
     }},
    {"PreATTPanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         UI::PanelManager::Open<PreATTPanel>(UI::Key::PreATTPanel, Action()).Forget();
     },
     ScreenCase::Never},
};

}  // namespace
