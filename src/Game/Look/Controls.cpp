/*
 * Builds buttons, switches and a text field out of the basic parts. BareButton makes the part that
 * takes taps, and PlateButton adds a toned plate and a face above its lip for text or an icon.
 * Caption ties a label to the button's ToneState, which then changes plate and outline together.
 * Tab and Toggle go through Switch instead, which shows one of two faces by state.
 */
#include "Game/Look/Controls.h"

namespace Look {
namespace {
using StatusState = UI::StateHandler::StatusState;

/// The share of a plate's height that its lip and shadow take.
constexpr float LipShare = 0.13f;

Text StyleFor(float buttonHeight) {
    return buttonHeight >= 190 ? Text::Title : buttonHeight >= 140 ? Text::Heading : Text::Body;
}

/// A button with a plate, and a child that covers the plate's face.
std::pair<ButtonWidget, Node> PlateButton(Object& parent, std::string name, Vec2 size, Tone tone) {
    const ButtonWidget widget = BareButton(parent, std::move(name), size);
    // Plate gets the size although it is stretched, because it works out its border scale from it.
    widget.Add<ToneState>(tone).plate = Plate(widget, size, tone).Stretch();
    // Keeps the content clear of the lip: a height of 100 leaves 13 at the bottom. The inset stops
    // growing at 200, with 26, close to where Plate's border scale stops too.
    return {widget, Box(widget).Stretch({.bottom = std::min(size.y, 200.0f) * LipShare})};
}

void Caption(ButtonWidget& widget, Widget<Engine::Label> label, Tone tone) {
    widget.label = &*label;
    auto& state = widget.Root().Require<ToneState>();
    state.label = label;
    // Applies the tone again now that the label is known, so that its outline matches the plate.
    state.SetTone(tone);
}

SwitchWidget Switch(const ButtonWidget& widget, Object& off, Object& on) {
    auto& state = widget.Add<ObjectStateHandler>();
    // In the order Lock, Unlock, Current; a switch starts out as off.
    state.objs = {nullptr, off, on};
    state.SetState(StatusState::Unlock);
    return {Handle<SwitchWidget>(widget), widget.button, state, off, on};
}

}  // namespace

void ToneState::SetTone(Tone value) {
    tone = value;
    // A locked button stays grey, and the new tone shows once it is unlocked.
    Apply(State());
}

void ToneState::Apply(StatusState state) {
    const Tone shown = state == StatusState::Lock ? Tone::Grey : tone;
    plate->sprite = Toned("kit/plate", shown);
    // An icon button never goes through Caption, so it has no label here.
    if (label) {
        OutlineFor(*label, shown);
    }
}

ButtonWidget ButtonWidget::Pulsing() const {
    // Starts and ends at 1, so the pulse can repeat without a jump.
    button.highLightCurve = {{0, 1}, {0.7f, 1.04f}, {1.4f, 1}};
    return *this;
}

ButtonWidget ButtonWidget::WithoutCoolDown() const {
    button.coolDown = 0;
    return *this;
}

ButtonWidget BareButton(Object& parent, std::string name, Vec2 size) {
    auto& button = parent.AddChild(std::move(name)).Sized(size).Add<UIHandler::UIButton>();
    return {Handle<ButtonWidget>(button.Root()), button};
}

ButtonWidget Button(Object& parent, std::string name, std::string_view text, Tone tone, Vec2 size) {
    auto [widget, face] = PlateButton(parent, std::move(name), size, tone);
    Caption(widget, Label(face, text, StyleFor(size.y)).Stretch({.left = size.y / 5, .right = size.y / 5}), tone);
    return widget;
}

ButtonWidget PriceButton(Object& parent, std::string name, Sprite icon, std::string_view text, Tone tone, Vec2 size) {
    auto [widget, face] = PlateButton(parent, std::move(name), size, tone);
    // At a height of 120 the icon is 72 wide with a margin of 20, so its centre is at 56 and the
    // text starts at 20 + 72 + 8 = 100.
    const float side = size.y * 0.6f;
    const float margin = size.y / 6;
    widget.icon = &*Icon(face, std::move(icon), side).At(Anchor::Left, {margin + side / 2, 0});
    Caption(widget, Label(face, text, StyleFor(size.y)).Stretch({.left = margin + side + 8, .right = margin}), tone);
    return widget;
}

ButtonWidget IconButton(Object& parent, std::string name, Sprite icon, Tone tone, float side) {
    auto [widget, face] = PlateButton(parent, std::move(name), Vec2::All(side), tone);
    widget.icon = &*Icon(face, std::move(icon), side * 0.64f);
    return widget;
}

ButtonWidget FeatureButton(Object& parent, std::string name, Sprite icon, std::string_view caption, Tone tone) {
    ButtonWidget widget = IconButton(parent, std::move(name), std::move(icon), tone, 160);
    // This label isn't handed to ToneState, so its outline stays as Label made it when the plate
    // changes tone.
    widget.label = &*Label(widget, caption, Text::Small, {210, 48}).At(Anchor::Bottom, {0, -14});
    return widget;
}

ButtonWidget CloseButton(Object& parent) {
    return IconButton(parent, "Close", "icons/close", Tone::Red, 116);
}

ButtonWidget TextButton(Object& parent, std::string name, std::string_view text) {
    ButtonWidget widget = BareButton(parent, std::move(name), {Size::Button.x, Size::Target});
    widget.label = &*Label(widget, text, Text::CardBody).Stretch();
    widget.label->color = Colors::FaintInk;
    return widget;
}

SwitchWidget Tab(Object& parent, std::string name, std::string_view text, Vec2 size) {
    const ButtonWidget widget = BareButton(parent, std::move(name), size);
    const auto off = Plate(widget, size, Tone::Violet).Stretch();
    const auto on = Plate(widget, size, Tone::Orange).Stretch();
    // One label serves both faces, and is added after them so that it lies on top.
    Label(widget, text, Text::Body).Stretch({.left = 20, .right = 20, .bottom = size.y * LipShare});
    return Switch(widget, off, on);
}

SwitchWidget Toggle(Object& parent, std::string name) {
    const ButtonWidget widget = BareButton(parent, std::move(name), {220, Size::Target});
    // With side at -1 for off and 1 for on, the knob goes 62 to that side and the text 44 to the
    // other.
    const auto face = [&](std::string_view text, Tone tone, float side) {
        const auto track = Picture(widget, Toned("kit/bar", tone), {220, 92});
        OutlineFor(*Label(track, text, Text::Small, {100, 60}).At({-44 * side, 0}), tone);
        Icon(track, "kit/knob", 104).At({62 * side, -2});
        return track;
    };
    const auto off = face("OFF", Tone::Grey, -1);
    return Switch(widget, off, face("ON", Tone::Green, 1));
}

Widget<Engine::TextField> TextField(Object& parent, std::string_view placeholder, std::size_t characterLimit) {
    const auto frame = Surface(parent, {Size::Content, 130}, PaletteOf(Tone::Violet).top).Named("TextField");
    // The inset of 6 leaves a rim in the frame's colour. The radius is the frame's default 36 less
    // those 6, so the corners run parallel.
    Surface(frame, {}, Colors::White, 30).Stretch(Engine::Insets::All(6));
    auto& field = frame.Add<Engine::TextField>();
    field.characterLimit = characterLimit;
    field.label = Label(frame, "", Text::CardHeading).Stretch({.left = 30, .right = 30});
    const auto hint = Label(frame, placeholder, Text::CardBody).Stretch();
    hint->color = Colors::FaintInk;
    field.placeholder = hint;
    field.caret = Surface(frame, {5, 68}, Colors::Ink, 2);
    return Widget(field);
}

}  // namespace Look
