/*
 * Builds and fills the two screens that can precede a level: a banner with its number and pass
 * rate, and an offer with a continue button. Both get their column, room for an offer and leaving
 * button from the base class. `Layout` has to run before `SetUp`, which writes into the labels
 * made there. The leaving button and back both end in `Next`, which does nothing until `canClose`
 * is set.
 */
#include "Game/Screens/Level/PreLevelPanels.h"

#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Sales/SalePopUp.h"

namespace {
/// Percent of players from which a level is no feat.
constexpr float EasyPassRate = 90;
}  // namespace

void PreLevelPanel::ActiveClose() {
    canClose = true;
    closeBtn->SetActive(true);
}

void PreLevelPanel::Next() {
    // Back comes here as well, so hiding the button alone would not keep the player on the screen.
    if (canClose) {
        closeBtn->SetActive(false);
        Close();
    }
}

Object& PreLevelPanel::AddColumn() {
    const auto column = Look::Column(Look::Overlay(*this, true), 44);
    Animation()->State(Look::OpenState).Scale(column, {{0, 0.6f}, {0.3f, 1, Engine::Ease::OutBack}});
    openSFX = "popup_open";
    return column;
}

Engine::Label& PreLevelPanel::AddEnd(Object& column) {
    constexpr Vec2 ButtonSize{760, Look::Size::Button.y};
    saleHolder = Look::Column(column);
    const auto button =
        Look::Button(Look::Box(column, ButtonSize), "Next", "Continue", Look::Tone::Green, ButtonSize).Hidden();
    closeBtn = button.OnClick(this, &PreLevelPanel::Next);
    return *button.label;
}

void StageBanner::SetUp(const Game::LevelSession& session) {
    // `Level` counts from 0, so level 0 is shown as "LEVEL 1".
    levelText->SetText(session.isRandomLevel ? "RANDOM LEVEL" : fmt::format("LEVEL {}", session.Level + 1));
    const float passRate = Game::Rounds::LevelOf(session).PassRate;
    // A rate of 35 reads "Only 35% of player...", while 90 and above drop the "Only".
    descriptionText->SetText(
        fmt::format("{}{}% of player can pass this level", passRate >= EasyPassRate ? "" : "Only ", passRate));
    Show();
}

bool StageBanner::ShowSalePopUp(const std::vector<std::string>& saleIds) {
    return SalePopUp::SetPack(*saleHolder, saleIds);
}

void StageBanner::Layout() {
    Object& column = AddColumn();
    const auto crest = Look::Box(column, {300, 260});
    Look::Rays(crest, 900);
    Look::Sway(Look::Icon(crest, "hud/blocks", 260));
    levelText = Look::Ribbon(column, "", Look::Tone::Orange, 820).label;
    descriptionText = Look::Label(column, "", Look::Text::Heading, {900, 160});
    AddEnd(column);
}

void StartGameSalePanel::SetUp(const Game::LevelSession& session) {
    continueText->SetText(fmt::format("Continue Level {}", session.Level + 1));
    Show();
}

void StartGameSalePanel::Layout() {
    // Back can leave this screen from the start, though the button is still built hidden.
    canClose = true;
    Object& column = AddColumn();
    Look::Ribbon(column, "Special Offer");
    continueText = AddEnd(column);
}
