/*
 * Wires the daily mode into the game: Register announces its levels, screens and controller object
 * and puts its button on the home screen. The button opens the calendar panel; in a round, the
 * controller opens the panels and saves the finished day. Register has to run before these screens
 * or the controller template are asked for.
 */
#include "Game/GameModes/DailyChallenge/DailyChallenge.h"

#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/DailyChallenge/DailyChallengeLevelMap.h"
#include "Game/GameModes/DailyChallenge/DailyChallengePanel.h"
#include "Game/GameModes/DailyChallenge/LevelScreens.h"
#include "Game/GameModes/DailyChallenge/ScreenKeys.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/ActionReceiver.h"
#include "Game/Puzzle/Flow/ChallengeGameController.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Game/Screens/Level/LosePanel.h"
#include "Game/Screens/Level/ScreenKeys.h"

namespace Game::DailyChallenge {
using UI::PanelManager;

/// Day d of a month is level d - 1.
class DailyChallengeGameController final : public ChallengeGameController {
    // The game panel, the lose panel's title and the saved day all come through here, so they
    // agree: level 4 is day 5 in each.
    int Day() const { return Session->CurrentLevel + 1; }

    Task<> ShowGamePanel() override {
        co_await PanelManager::Open<DailyChallengeGamePanel>(UI::Key::DailyChallengeGamePanel, Day());
    }
    Task<> ShowEndGame() override {
        co_await PanelManager::Open<DailyChallengeEndGamePanel>(UI::Key::DailyChallengeEndGamePanel, *Session, Stars,
                                                                LevelRewards());
    }
    Task<> ShowLosePanel() override {
        co_await PanelManager::Open<LosePanel>(UI::Key::LosePanel, *Session, fmt::format("Day {}", Day()));
    }
    void SaveProgress() override {
        // The day is recorded before the save, or the write would miss it.
        PlayerSave().dailyChallengeData.FinishDay(Day());
        Service::PlayerDataService::Save();
    }
};

/// Each board is a template of its own.
using DailyChallengeLevelSpawner = TemplateLevelSpawner;

class DailyChallengeFunctionButton final : public GameFunctionButton {
    // The button sets no condition of its own; the unlock level is passed along with its icon and
    // caption in Register.
    bool IsAvailable() override { return true; }
    void OnSelected() override { PanelManager::Open<DailyChallengePanel>(UI::Key::DailyChallengePanel).Forget(); }
};

void Register() {
    TemplateLevelSpawner::RegisterLevels("levels/daily", DailyChallengeLevelMap::Template);
    UI::RegisterScreen<DailyChallengePanel>(UI::Key::DailyChallengePanel);
    UI::RegisterScreen<DailyChallengeGamePanel>(UI::Key::DailyChallengeGamePanel);
    UI::RegisterScreen<DailyChallengeGameTutPanel>(UI::Key::DailyChallengeGameTutPanel);
    UI::RegisterScreen<DailyChallengeEndGamePanel>(UI::Key::DailyChallengeEndGamePanel);
    Assets::RegisterTemplate("GameMode/DailyChallengeGameController.prefab", [](Object& root) {
        // Switched off before the components go on, so the object is put together while inactive.
        root.SetActive(false);
        // Since C++17 the right side of an assignment is evaluated first, so the tutorial is added
        // before the controller that points to it.
        root.Add<DailyChallengeGameController>().gameTut = root.Add<DailyChallengeGameTut>();
        root.Add<ActionReceiver>();
        root.Add<DailyChallengeLevelSpawner>();
        root.Add<Tormelk::ObjectSelectionHandler>();
    });
    HomePanel::AddButton<DailyChallengeFunctionButton>(HomePanel::Side::Right, 5,
                                                       {.name = "DailyChallenge",
                                                        .icon = "modes/daily_challenge",
                                                        .caption = "Challenge",
                                                        .unlockLevel = ConfigValue("DailyChallenge_UnlockLevel")});
}

}  // namespace Game::DailyChallenge
