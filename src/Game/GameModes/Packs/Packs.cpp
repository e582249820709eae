/*
 * Hooks the pack list and the pack win screen into the game: Register() makes both screens known,
 * installs the IPackScreens through which other code can reach them, and puts a button for the
 * list on the home screen.
 */
#include "Game/GameModes/Packs/Packs.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/GameModes/Packs/ChallengeEndGamePanel.h"
#include "Game/GameModes/Packs/ChallengeModePanel.h"
#include "Game/GameModes/Packs/ScreenKeys.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Flow/PackScreens.h"
#include "Game/Screens/Home/HomePanel.h"

namespace {
using Game::ChallengeGameController;

Task<> ShowChallengeEnd(Ref<ChallengeGameController> level, std::vector<Reward> own, std::vector<Reward> chest) {
    // Read before the screen opens, so that onNext already knows whether the next pack is locked
    // when it is called.
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(level->Session->GameMode), level->WhileAlive());
    const auto screen = co_await UI::PanelManager::Open<ChallengeEndGamePanel>(
        UI::Key::ChallengeEndGamePanel, *level->Session, ChallengeGameController::Stars, std::move(own),
        std::move(chest));
    screen->onNext = [level, isLocked = progress.isNextPackLocked] {
        // With the next pack locked there is no level to go on to, so the way leads to the list at
        // home. Otherwise the level is tested first, because its Ref can be empty by the time
        // onNext is called.
        if (isLocked) {
            ChallengeModePanel::OpenAtHome({});
        } else if (level) {
            level->ContinueNextLevel().Forget();
        }
    };
}

class PackScreens final : public Game::IPackScreens {
public:
    Task<> ShowEndGame(Ref<ChallengeGameController> level, std::vector<Reward> own,
                       std::vector<Reward> chest) override {
        return ShowChallengeEnd(std::move(level), std::move(own), std::move(chest));
    }
    void OpenListAtHome(std::string from) override { ChallengeModePanel::OpenAtHome(std::move(from)); }
};

class ChallengeFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override { ChallengeModePanel::Open("Home").Forget(); }
};

}  // namespace

void Packs::Register() {
    UI::RegisterScreen<ChallengeModePanel>(UI::Key::ChallengeModePanel);
    UI::RegisterScreen<ChallengeEndGamePanel>(UI::Key::ChallengeEndGamePanel);
    // Instance owns the object from here on.
    Game::IPackScreens::Instance = std::make_unique<PackScreens>();
    HomePanel::AddButton<ChallengeFunctionButton>(HomePanel::Side::Bottom, 20,
                                                  {.name = "Modes", .icon = "hud/blocks", .caption = "Modes"});
}
