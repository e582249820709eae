#include "Game/Live/LeaderBoard/LeaderBoard.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/LeaderBoard/PlayerNameEditPanel.h"
#include "Game/Live/LeaderBoard/RankPanel.h"

void LeaderBoard::Register() {
    UI::RegisterScreen<RankPanel>(UI::Key::RankPanel);
    UI::RegisterScreen<PlayerNameEditPanel>(UI::Key::PlayerNameEditPanel);
}
