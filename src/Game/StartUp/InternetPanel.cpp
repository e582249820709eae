/*
 * Shows the offline screen and polls the device's connection until it is back, then closes.
 */
#include "Game/StartUp/InternetPanel.h"

#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Look/Look.h"
#include "Platform/Host.h"

namespace {
constexpr float PollSeconds = 1.5f;
}

void InternetPanel::SetUp(bool canClose) {
    closeBtn->SetActive(canClose);
    // Without a close button, back is overridden as well.
    overrideBack = !canClose;
    // Runs on unscaled time, so that polling goes on while game time is stopped.
    polling.Repeat(PollSeconds, [this] { Poll(); }, Clock::Unscaled);
    Show();
}

void InternetPanel::Poll() {
    if (Platform::ThisDevice().online) {
        polling.Stop();
        Close();
    }
}

void InternetPanel::Deactive() {
    // Ends the polling when the screen goes away by another route, such as its close button.
    polling.Stop();
    Panel::Deactive();
}

void InternetPanel::Layout() {
    const auto card = Look::PopUp(*this, "No Internet");
    closeBtn = card.close->Root();
    Look::Sway(Look::Icon(Look::Well(card, {Look::Size::Content, 380}), "home/offline", 300));
    Look::Paragraph(card, "Please check your connection. We will go on as soon as you are back online.", 3);
}
