/*
 * Builds the win screen of an area and fills it in two stages. `Layout` creates the widgets with
 * the way on hidden, then `ShowProgress` writes the key count at once and waits for the mode's
 * progress before it names the next area. Until that answer arrives the player can only go home or
 * to the islands. Which of the two forward buttons appears is decided by the state check
 * registered for the adventure group.
 */
#include "Game/GameModes/Adventure/AdventureEndGamePanel.h"

#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Common/ObjectActiveHandler.h"
#include "Game/Screens/Level/NormalModeRedirectPanel.h"
#include "Game/Screens/Level/ScreenKeys.h"

using namespace Game::Adventure;
using Game::Controller;

namespace {
constexpr int CountUpSteps = 10;
}

void AdventureEndGamePanel::Layout() {
    using Look::Tone;
    willCloseOtherPanelWhenDeactive = false;
    const auto card = AddCard("Area Cleared!");
    keyText = Look::Label(card, "", Look::Text::CardBody);
    AddMultiplierButton(card);

    const float side = Look::Size::Button.y;
    // The width left in the row after two square buttons and two gaps.
    const Vec2 wide{Look::Size::Content - 2 * (side + Look::Size::Gap), side};
    const auto row = Look::Row(card);
    Look::IconButton(row, "Home", "icons/home", Tone::Blue, side).OnClick(this, [this] {
        Leave("", [] { Controller::LoadMenuScene().Forget(); });
    });
    Look::IconButton(row, "AdventureHome", "adventure/icon", Tone::Teal, side).OnClick(this, [this] {
        Leave("", AdventureModePanel::OpenAtHome);
    });
    // Both buttons share this box, which hides them together whatever their own state. It stays
    // hidden until the progress is known, so no button shows with an empty label.
    wayOn = Look::Box(row, wide).Hidden();
    const auto next = Look::Button(*wayOn, "Next", "", Tone::Green, wide)
                          .Pulsing()
                          .Hidden()
                          .OnClick(this, &AdventureEndGamePanel::Next);
    const auto locked = Look::PriceButton(*wayOn, "PlayNormal", "icons/lock", "", Tone::Violet, wide)
                            .Hidden()
                            .OnClick(this, &AdventureEndGamePanel::PlayNormalMode);
    using namespace UI::Group;
    // The order matters: the state check answers 0 for the next area and 1 for the main mode.
    wayOn->Add<ObjectActiveHandler>(ObjectActiveHandler::GroupType::AdventureButton,
                                    std::vector{GroupButton{{next}}, GroupButton{{locked}}});
    nextLevelText = next.label;
    lockText = locked.label;
}

Task<> AdventureEndGamePanel::ShowProgress() {
    // Reads the running map, so the panel has to open while the level still exists.
    const Ref<AdventureLevelMap> map = AdventureLevelMap::Current();
    levelText->SetText(AreaName(session.CurrentLevel));
    keyText->SetText(fmt::format("You got {}/{} Key items!", map->totalCollectedKey, map->totalKey));
    // The wait ends with the panel, so the lines below don't touch labels that are gone.
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(session.GameMode), WhileAlive());
    // The progress already points past the area just won, so it names the next one.
    nextLevelText->SetText(AreaName(progress.progress));
    lockText->SetText(fmt::format("Level {}", progress.UnlockLevelOf(progress.progress)));
    // After the last area there is nothing to lead on to, and the whole box stays hidden.
    wayOn->SetActive(!progress.isLastLevel);
}

void AdventureEndGamePanel::OnShowReward() {
    WinPanel::OnShowReward();
    // Not awaited: the count-up goes on after this method has returned.
    CountUpFirstReward(CountUpSteps).Forget();
}

void AdventureEndGamePanel::PlayNormalMode() {
    // The callback captures nothing, as it may run when this panel is gone.
    Leave("", [] {
        // With the level's controller destroyed there is no board to return to, so a player who
        // declines the main mode is sent to the menu.
        Controller::Instance->gameController->Destroy();
        UI::PanelManager::Open<NormalModeRedirectPanel>(UI::Key::NormalModeRedirectPanel, Game::EGameMode::Adventure,
                                                        [](bool plays) {
                                                            if (!plays) {
                                                                Controller::LoadMenuScene().Forget();
                                                            }
                                                        })
            .Forget();
    });
}
