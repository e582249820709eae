#include "Game/GameModes/Packs/Packs.h"

#include "Game/Frameworks/UIHandler/Key.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Packs/ChallengeEndGamePanel.h"
#include "Game/GameModes/Packs/ChallengeModePanel.h"
#include "Game/Screens/Home/HomePanel.h"

namespace {

class ChallengeFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override { ChallengeModePanel::Open("Home").Forget(); }
};

}  // namespace

void Packs::Register() {
    UI::RegisterScreen<ChallengeModePanel>(UI::Key::ChallengeModePanel);
    UI::RegisterScreen<ChallengeEndGamePanel>(UI::Key::ChallengeEndGamePanel);
    HomePanel::AddButton<ChallengeFunctionButton>(HomePanel::Side::Bottom, 20,
                                                  {.name = "Modes", .icon = "hud/blocks", .caption = "Modes"});
}
