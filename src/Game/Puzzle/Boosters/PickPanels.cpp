/*
 * Lays out the strip at the top of the screen that shows a waiting booster's icon beside its
 * prompt.
 */
#include "Game/Puzzle/Boosters/PickPanels.h"

#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"

void PickPanel::Layout(EBooster booster, std::string_view prompt) {
    overrideBack = true;
    const auto strip = Look::ListRow(Look::Overlay(*this), {Look::Size::PageContent, 190}).At(Anchor::Top, {0, -140});
    // The rays and the icon share one anchor and offset, so they have to be moved together.
    Look::Rays(strip, 260, Look::Colors::Gold).At(Anchor::Left, {120, 6});
    Look::Sway(Look::Icon(strip, Game::BoosterIcon(booster), 170).At(Anchor::Left, {120, 6}));
    Look::Label(strip, prompt, Look::Text::CardHeading).Stretch({.left = 230, .right = 30, .bottom = 12});
}
