/*
 * Shows the map of islands with a footer that leads into the next area, and a second panel that
 * presents a single island. Both show themselves at once and fill in the rest when the player's
 * progress arrives. In the first, Layout builds the footer hidden and ShowProgress reveals it if
 * there is an area left to play.
 */
#include "Game/GameModes/Adventure/AdventureModePanel.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/GameModes/Adventure/IslandView.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Level/NormalModeRedirectPanel.h"
#include "Game/Screens/Level/ScreenKeys.h"

using namespace Game::Adventure;

namespace {

constexpr float FooterHeight = 300;
/// Below the safe area, so that the sea reaches the edge of the screen.
constexpr float SeaOverhang = 400;

// Tied to the caller's token, so that a panel which is gone by the time the progress arrives does
// not go on to touch its labels.
Task<Game::ChallengeModeProgress> GetProgress(CancellationToken token) {
    return Engine::WithCancellation(Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure),
                                    std::move(token));
}

}  // namespace

void AdventureModePanel::Open() {
    UI::PanelManager::Open<AdventureModePanel>(UI::Key::AdventureModePanel).Forget();
}

void AdventureModePanel::OpenAtHome() {
    Game::Controller::LoadMenuScene(Open).Forget();
}

void AdventureModePanel::PlayNormal() {
    UI::PanelManager::Open<NormalModeRedirectPanel>(UI::Key::NormalModeRedirectPanel, Game::EGameMode::Adventure,
                                                    nullptr)
        .Forget();
}

void AdventureModePanel::SetUp() {
    Show();
    ShowProgress().Forget();
}

Task<> AdventureModePanel::ShowProgress() {
    const Game::ChallengeModeProgress progress = co_await GetProgress(WhileAlive());
    const int world = Game::Controller::WorldOf(progress.progress);
    // Worlds count from 0, so the index is also the number of islands already behind the player:
    // on the third island this reads 2.
    totalUnlockedWorldText->SetText(fmt::format("{}/{} Islands", world, TotalWorlds()));
    // The footer stays hidden when there is nothing left to play. Leaving here also keeps WorldAt
    // from being asked for a world past the last.
    if (progress.isLastLevel || world >= TotalWorlds()) {
        co_return;
    }
    worldText->SetText(WorldAt(world).title);
    levelText->SetText(AreaName(progress.progress));
    buttonLockLevelText->SetText(fmt::format("Level {}", progress.UnlockLevelOf(progress.progress)));
    buttons->SetState(progress.isLocked ? UI::StateHandler::StatusState::Lock : UI::StateHandler::StatusState::Unlock);
    // The state handler sits on the footer itself, so this reveals the whole card. It comes last
    // so that the labels are filled by then.
    buttons->Root().SetActive(true);
}

void AdventureModePanel::Layout() {
    constexpr Vec2 ButtonSize{480, 180};
    constexpr Vec2 ButtonAt{240, 0};
    const auto page = Look::Page(*this, "Adventure", Look::Tone::Teal);
    const auto sea = Look::Picture(page, "adventure/sea", {}).Stretch({.top = 50, .bottom = -SeaOverhang});
    sea->fit = Engine::Image::Fit::Tile;
    // The bottom inset is 400 + 300 - 60 = 640 from the sea's lower edge, which is 240 above the
    // page's. The map thus runs 60 units behind the top of the footer and leaves no gap there.
    Look::Box(sea).Stretch({.bottom = SeaOverhang + FooterHeight - 60}).Add<AdventureWorldMap>().Layout();
    totalUnlockedWorldText = Look::Tag(page, "", Look::Tone::Orange, 340).At(Anchor::Top, {0, -44}).label;

    const auto footer =
        Look::Card(page, {1040, FooterHeight}, Look::Tone::Teal).At(Anchor::Bottom, {0, FooterHeight / 2}).Hidden();
    worldText = Look::Label(footer, "", Look::Text::CardBody, {420, 70}).At({-240, 44});
    levelText = Look::Label(footer, "", Look::Text::CardHeading, {420, 80}).At({-240, -28});
    const auto play = Look::PriceButton(footer, "Explore", "icons/play", "Play", Look::Tone::Green, ButtonSize)
                          .At(ButtonAt)
                          .Pulsing()
                          .OnClick(this, [] { return AdventureMapPreviewPanel::OfferNextArea(); });
    const auto locked = Look::PriceButton(footer, "PlayNormal", "icons/lock", "", Look::Tone::Violet, ButtonSize)
                            .At(ButtonAt)
                            .OnClick(this, [] { PlayNormal(); });
    buttonLockLevelText = locked.label;
    auto& state = footer.Add<ObjectStateHandler>();
    // The order follows the states, Lock and then Unlock. Both buttons stand in the same place, so
    // exchanging them would offer play on a locked area.
    state.objs = {locked, play};
    buttons = state;
}

void AdventureNewLevelPanel::SetUp(int world) {
    Show();
    ShowIsland(world).Forget();
}

Task<> AdventureNewLevelPanel::ShowIsland(int world) {
    const Game::ChallengeModeProgress progress = co_await GetProgress(WhileAlive());
    // The holder stands at 160, so the island ends up at 160 - 100 = 60, in the centre of the
    // rays.
    IslandView::Create(*holder, world, progress).Root().At({0, -100});
}

void AdventureNewLevelPanel::Layout() {
    const auto screen = Look::Overlay(*this, true);
    openSFX = "veil_lift";
    Look::Rays(screen, 1500).At({0, 60});
    holder = Look::Box(screen).At({0, 160});
    Look::Ribbon(screen, "New Island!", Look::Tone::Teal).At({0, 620});
    Look::Button(screen, "Continue", "Continue", Look::Tone::Green)
        .At({0, -600})
        .OnClick(this, &AdventureNewLevelPanel::Close);
}
