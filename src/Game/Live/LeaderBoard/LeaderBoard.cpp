/*
 * Hooks the leaderboard into the game: it registers the two screens under their template addresses
 * and adds a Rank button to the right side of the home screen. The level that unlocks the button
 * is read from the configuration, not fixed here.
 */
#include "Game/Live/LeaderBoard/LeaderBoard.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/LeaderBoard/LeaderBoardFunctionButton.h"
#include "Game/Live/LeaderBoard/PlayerNameEditPanel.h"
#include "Game/Live/LeaderBoard/RankPanel.h"
#include "Game/Live/LeaderBoard/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"

void LeaderBoard::Register() {
    UI::RegisterScreen<RankPanel>(UI::Key::RankPanel);
    UI::RegisterScreen<PlayerNameEditPanel>(UI::Key::PlayerNameEditPanel);
    HomePanel::AddButton<LeaderBoardFunctionButton>(HomePanel::Side::Right, 30,
                                                    {.name = "Rank",
                                                     .icon = "emoji/trophy",
                                                     .caption = "Rank",
                                                     .unlockLevel = ConfigValue("LeaderBoardUnlockLevel")});
}
