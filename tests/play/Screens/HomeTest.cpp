#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;

const ScreenCases HomeScreens{
    {"HomePanel", [](Driver& game) { StartAtLevel(game, 3); }, ScreenCase::Never},
    {"SettingPanel",
     [](Driver& game) {
         StartAtLevel(game, 3);
         game.Tap("Settings");
     }},
    {"EndGamePanel",
     [](Driver& game) {
         EnterLevel(game, 4);
         WinLevel(game);
         game.UntilScreen("EndGamePanel");
         game.Wait(0.6f);
     },
     "Next"},
};

}  // namespace
