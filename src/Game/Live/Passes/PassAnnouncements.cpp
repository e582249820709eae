/*
 * Builds the pop-ups that announce the end of a pass, invite to a new season, and explain how a
 * pass works. Layout creates the widgets and keeps references to the ones that change; SetUp fills
 * those in and shows the panel, so Layout has to run first. The start panels lead on to the pass
 * itself through JoinNow, while the buttons of the end and tutorial panels just close them.
 */
#include "Game/Live/Passes/PassAnnouncements.h"

#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/PassPanels.h"
#include "Game/Live/Passes/ScreenKeys.h"
#include "Game/Live/Passes/SeasonViews.h"
#include "Game/Look/Look.h"

using Look::Text;

void PassEndPanel::Layout(const Pass* pass, std::string_view title, std::string_view message) {
    // Built as not closable, which leaves the Collect button as the card's own way out.
    const auto card = Look::PopUp(*this, title, {.closable = false});
    titleText = Look::Label(card, message, Text::CardHeading);
    const auto token = Look::Showcase(card, TokenIcon(*pass));
    // Hung on the icon's parent, so the number is placed against the showcase and not the token
    // picture.
    progressText = Look::Label(*token.Root().Parent(), "", Text::Hero, {400, 130}).At(Anchor::Bottom, {0, 70});
    Look::Paragraph(card, "Here are the rewards that you reached but did not claim.");
    Look::Button(card, "Collect", "Collect", Look::Tone::Green).OnClick(this, &PassEndPanel::Close).Pulsing();
}

void PassEndPanel::SetUp(int progress) {
    progressText->SetText(std::to_string(progress));
    Show();
}

void SeasonPassEndPanel::SetUp(int progress, Quarter quarter) {
    // The title is replaced before the base SetUp, because that call also shows the panel.
    titleText->SetText(fmt::format("{0} Season {1} has ended!", quarter.Name(), quarter.year));
    PassEndPanel::SetUp(progress);
}

void PassStartPanel::Layout() {
    const auto card = Look::PopUp(*this, "New Season!");
    titleText = Look::Label(card, "", Text::CardHeading);
    picture = Look::Showcase(card, {});
    Look::Paragraph(card, "")->SetRichText(
        "Win levels to collect <sprite=items/nut> and climb a ladder full of rewards!");
    // JoinNow is virtual, so the click reaches the version of the panel that was actually built.
    Look::Button(card, "Join", "Join now", Look::Tone::Green).OnClick(this, &PassStartPanel::JoinNow).Pulsing();
}

void SeasonPassStartPanel::SetUp(Quarter quarter) {
    titleText->SetText(fmt::format("{0} Season {1} has started!", quarter.Name(), quarter.year));
    picture->sprite = quarter.Picture();
    Show();
    Log::Info("SHOW SEASON PASS START");
}

void SeasonPassStartPanel::JoinNow() {
    // Opening is started but not awaited, so this panel closes without waiting for the pass
    // screen.
    PassPanel::Open(UI::Key::SeasonPassPanel, "SeasonPassStartPanel").Forget();
    Close();
}

void SeasonMissionStartPanel::Layout() {
    PassStartPanel::Layout();
    // These components take over the title and the picture, which is why this panel's SetUp has
    // nothing to fill in.
    titleText->Root().Add<SeasonMissionSeasonText>("{0} has started!");
    picture->Root().Add<SeasonMissionArt>();
}

void SeasonMissionStartPanel::JoinNow() {
    Close();
    PassPanel::Open(UI::Key::SeasonMissionPanel, "SeasonMissionStartPanel").Forget();
}

void PassTutorialPanel::Layout(const Pass* pass, std::string_view title, std::string_view howToEarn) {
    const auto card = Look::PopUp(*this, title);
    const std::pair<Sprite, std::string_view> steps[] = {
        {"hud/blocks", "Play the main levels."},
        {TokenIcon(*pass), howToEarn},
        {"items/gift", "Reach a tier, and tap its reward to claim it."},
        {"passes/ticket", "The VIP pass adds a bigger reward to every tier."},
    };
    for (const auto& [icon, text] : steps) {
        const auto step = Look::Well(card, {Look::Size::Content, 190});
        Look::Icon(step, icon, 150).At(Anchor::Left, {105, 0});
        Look::LeftLabel(step, text, Text::CardBody, {520, 160}).At(Anchor::Right, {-285, 0});
    }
    Look::Button(card, "Ok", "Got it!", Look::Tone::Green).OnClick(this, &PassTutorialPanel::Close);
}
