/*
 * Assembles the small displays out of surfaces, icons and labels, and hands back references to the
 * parts that a screen updates later. Positions follow from a few sizes, so a change to one
 * constant moves the neighbouring parts as well. Siblings are added from back to front, since that
 * is the order in which they are drawn.
 */
#include "Game/Look/Readouts.h"

#include "Game/Look/Effects.h"

namespace Look {
namespace {
constexpr float PillHeight = 76;
constexpr float PillIconSide = 100;
constexpr float PlusSide = 72;

CaptionWidget Captioned(Object& surface, Widget<Engine::Label> label, Tone tone) {
    OutlineFor(*label, tone);
    return {Handle<CaptionWidget>(surface), *label};
}

}  // namespace

PillWidget CounterPill(Object& parent, Sprite icon, float width) {
    const Node pill = Box(parent, {width, Size::Target}).Named("CounterPill");
    // The object is 110 high so that it can be tapped, but the visible pill is only 76, which
    // leaves 17 free above and below.
    const float inset = (Size::Target - PillHeight) / 2;
    // The dark surface starts a third of the icon's width in, at about 33, so the icon sticks out
    // over its left end. The label starts at 100, where the icon stops.
    Surface(pill, {}, Colors::Shade, PillHeight / 2).Stretch({PillIconSide / 3, inset, 0, inset});
    const auto picture = Icon(pill, std::move(icon), PillIconSide).At(Anchor::Left, {PillIconSide / 2, 0});
    const auto label = Label(pill, "", Text::Body).Stretch({PillIconSide, inset, 16, inset});
    return {Handle<PillWidget>(pill), *picture, *label};
}

// Call it once for a pill, as each call narrows the label further. The label loses 60 in width and
// its centre moves 30 to the left, so its left edge stays put and the room opens up at the right,
// under the plus.
ButtonWidget PillWidget::AddPlusButton(std::string name) const {
    label.Root().sizeDelta.x -= PlusSide - 12;
    label.Root().anchoredPosition.x -= (PlusSide - 12) / 2;
    const ButtonWidget button = BareButton(*this, std::move(name), {}).Stretch();
    Icon(Plate(button, Vec2::All(PlusSide), Tone::Green).At(Anchor::Right, {-PlusSide / 2, -2}), "icons/plus", 42)
        .At({0, 4});
    return button;
}

// Everything scales with `width`, except that the text is never less than 40 high: at 180 it is
// about 61, while at 100 it would be 34 and becomes 40. Half that height as the offset sets the
// label's lower edge on the slot's.
SlotWidget RewardSlot(Object& parent, float width) {
    const Node slot = Box(parent, {width, width * 1.2f}).Named("RewardSlot");
    const Vec2 iconAt{0, -width * 0.45f};
    // Comes before the icon so that it lies behind it, and shares its centre.
    const auto highlight = Rays(slot, width * 1.5f, Colors::Gold).At(Anchor::Top, iconAt).Hidden();
    const auto icon = Icon(slot, {}, width * 0.82f).At(Anchor::Top, iconAt);
    const float textHeight = std::max(width * 0.34f, 40.0f);
    const auto amount =
        Label(slot, "", Text::Heading, {width * 1.1f, textHeight}).At(Anchor::Bottom, {0, textHeight / 2});
    return {Handle<SlotWidget>(slot), *icon, *amount, highlight};
}

BarWidget ProgressBar(Object& parent, Vec2 size, Tone tone) {
    const auto track = Surface(parent, size, Colors::Ink.WithAlpha(0.85f), size.y / 2).Named("ProgressBar");
    const auto fill = Picture(track, Toned("kit/bar", tone), {}).Stretch(Engine::Insets::All(size.y / 10));
    // Starts empty, so no full bar shows before the caller sets the first value.
    fill->fillAmount = 0;
    const auto label = Label(track, "", size.y >= 80 ? Text::Body : Text::Small, size);
    return {Handle<BarWidget>(track), *fill, *label};
}

CaptionWidget Badge(Object& parent, std::string_view text) {
    const auto disc = Icon(parent, "kit/badge", 68).At(Anchor::TopRight, {-10, -10}).Named("Badge");
    const auto label = Label(disc, text, Text::Small, {62, 44});
    label->outline.reset();
    return {Handle<CaptionWidget>(disc), *label};
}

CaptionWidget Tag(Object& parent, std::string_view text, Tone tone, float width) {
    const auto strip = Picture(parent, Toned("kit/bar", tone), {width, 62}).Named("Tag");
    return Captioned(strip, Label(strip, text, Text::Small).Stretch({.left = 16, .right = 16}), tone);
}

CaptionWidget Ribbon(Object& parent, std::string_view title, Tone tone, float width) {
    const auto plate = Plate(parent, {width, 168}, tone).Named("Ribbon");
    return Captioned(plate, Label(plate, title, Text::Title).Stretch({44, 20, 44, 42}), tone);
}

}  // namespace Look
