/*
 * Congratulates the player on finishing a mode and hands the chosen action to `onAction`. One
 * string names the button, the tracked event and the reported choice, so renaming an action
 * changes all three.
 */
#include "Game/Screens/Level/ModeEndPanel.h"

#include "Game/Look/Look.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
void Track(std::string_view what) {
    EventBuilder::Create(TrackingEventKey::ModeEndSelecct, what).Push();
}
}  // namespace

void ModeEndPanel::SetUp() {
    Track("SHOW");
    Show();
}

void ModeEndPanel::Layout() {
    const auto card = Look::PopUp(*this, "All Done!", {.ribbon = Look::Tone::Green});
    Look::Showcase(card, "hud/cup");
    Look::Paragraph(card, "You have finished every level. More are on their way!");
    const auto add = [&](const char* action, const char* text, Look::Tone tone) {
        // `action` is captured as a pointer, which outlives Layout because it points to a string
        // constant.
        Look::Button(card, action, text, tone).OnClick(this, [this, action] { SetAction(action); });
    };
    add(RandomAction, "Random Level", Look::Tone::Green);
    add(ChallengeAction, "Other Modes", Look::Tone::Violet);
    add(HomeAction, "Home", Look::Tone::Blue);
}

void ModeEndPanel::SetAction(const std::string& action) {
    // A second tap while the screen is closing is neither tracked nor reported.
    if (IsHiding()) {
        return;
    }
    Track(action);
    Invoke(onAction, action);
    Close();
}
