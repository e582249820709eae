/*
 * Lays out the short notices of a round from a `Face`, which supplies picture, texts, colour and
 * sound, so that the notices differ by data rather than by layout code.
 */
#include "Game/Screens/Level/RoundNotices.h"

#include "Game/Look/Look.h"

void RoundNotice::Layout(const Face& face) {
    const auto screen = Look::Overlay(*this, true);
    Look::BareButton(screen, "Next", {}).Stretch().OnClick(this, &RoundNotice::Next);
    const auto notice = Look::Box(screen);
    Look::Rays(notice, 1100, Look::PaletteOf(face.tone).top.WithAlpha(0.3f)).At({0, 200});
    Look::Sway(Look::Icon(notice, face.picture, 400).At({0, 200}));
    // Kept because `LevelClearPanel::SetUp` replaces the title with the round's number.
    titleText = Look::Ribbon(notice, face.title, face.tone).At({0, -100}).label;
    Look::Label(notice, face.line, Look::Text::Heading, {900, 160}).At({0, -260});
    Animation()->State(Look::OpenState).Scale(notice, {{0, 0.4f}, {0.3f, 1, Engine::Ease::OutBack}});
    openSFX = face.sound;
}

void LevelClearPanel::SetUp(int round) {
    titleText->SetText(fmt::format("Round {}", round));
    Show();
}
