#pragma once

#include "Game/Look/Controls.h"

// What shows an amount or a state.
namespace Look {

struct PillWidget : Handle<PillWidget> {
    Engine::Image& icon;
    Engine::Label& label;

    /// Adds the green plus at the right end, and makes the whole pill the button that it stands for.
    ButtonWidget AddPlusButton(std::string name) const;
};
/// An icon and a number on a dark pill: a balance, a clock.
PillWidget CounterPill(Object& parent, Sprite icon, float width = 320);

struct SlotWidget : Handle<SlotWidget> {
    Engine::Image& icon;
    Engine::Label& amount;
    Object& highlight;  ///< A glow behind the icon, hidden at first.
};
/// One reward: an icon with its amount below. It is a fifth taller than it is wide.
SlotWidget RewardSlot(Object& parent, float width = 180);

struct BarWidget : Handle<BarWidget> {
    Engine::Image& fill;  ///< Set its `fillAmount`.
    Engine::Label& label;
};
BarWidget ProgressBar(Object& parent, Vec2 size, Tone tone = Tone::Green);

struct CaptionWidget : Handle<CaptionWidget> {
    Engine::Label& label;
};
/// A red disc on the parent's top right corner.
CaptionWidget Badge(Object& parent, std::string_view text = "!");
/// A small coloured strip: "HARD", "-50%".
CaptionWidget Tag(Object& parent, std::string_view text, Tone tone, float width = 220);
/// The title of a pop-up or page.
CaptionWidget Ribbon(Object& parent, std::string_view title, Tone tone = Tone::Red, float width = 720);

}  // namespace Look
