#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Look/Readouts.h"

// What a screen's layout starts with. `PopUp`, `Page`, `Overlay` and `Toast` also give the screen its opening and
// closing animations and sounds; add to those through `panel.Animation()->State(Look::OpenState)`.
namespace Look {

inline constexpr auto OpenState = "Open";

/// The violet-to-blue sky behind everything. It fills its parent and takes its taps.
Node Backdrop(Object& parent);
/// Darkens its parent and takes its taps.
Widget<Engine::Image> Dimmer(Object& parent);
/// Fills the part of the screen that neither a notch nor the banner covers.
Node SafeArea(Object& parent);

struct PopUpOptions {
    Tone ribbon = Tone::Red;
    Tone frame = Tone::Violet;
    bool closable = true;  ///< Has the red cross, which calls the screen's `Close`.
    float headroom = 0;    ///< Kept free above the ribbon, for a picture that stands on it.
};

/// Converts to the card: a column that grows with what is added to it, `Size::Content` wide inside.
struct PopUpWidget : Handle<PopUpWidget> {
    Engine::Label& title;
    Object& screen;  ///< The safe area in front of the dimmer, for counters and the like. It fades but does not spring.
    UIHandler::UIButton* close;
};
/// A card that springs in over a dimmer.
PopUpWidget PopUp(UI::Panel& panel, std::string_view title, PopUpOptions options = {});

/// Converts to the area below the title.
struct PageWidget : Handle<PageWidget> {
    Engine::Label& title;
    Object& screen;  ///< The whole safe area.
    UIHandler::UIButton& close;
};
/// A whole screen on the backdrop, with a title and the red cross. `headroom` is kept free above the title for
/// counters.
PageWidget Page(UI::Panel& panel, std::string_view title, Tone ribbon = Tone::Red, float headroom = 0);

/// A screen without a frame that fades in and out, such as a HUD. Gives its safe area. Taps that hit none of its
/// controls go to what lies behind, unless it is dimmed.
Node Overlay(UI::Panel& panel, bool dimmed = false);

/// Like `Overlay`, but the screen fades by its `UIPanelAnimationHandler`, one physics step at a time, so that the fade
/// waits while the game stands still. It has no `Animation()`.
Node FadingOverlay(UI::Panel& panel);

/// A short message that floats over the other screens and lets taps through.
CaptionWidget Toast(UI::Panel& panel);

}  // namespace Look
