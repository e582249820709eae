/*
 * Implements four screens that tell the player something: two close themselves after two seconds,
 * and two wait for an answer. Layout builds the widgets and keeps references to them, and SetUp
 * fills them in, so it relies on Layout having run. The static Open calls do not wait for their
 * screen to appear.
 */
#include "Game/Screens/Common/Notices.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Screens/Common/PopUpHelpers.h"
#include "Game/Screens/Common/ScreenKeys.h"
#include "Game/Screens/Common/SpeechBubble.h"

namespace {
constexpr float ShownForSeconds = 2;
// On a screen 1080 wide, PointAt keeps the bubble's centre within (1080 - 760) / 2 - 20 = 140 of
// the middle, so that its sides stay visible.
constexpr Vec2 BubbleSize{760, 170};
}  // namespace

void QuickNoticePopUp::Open(std::string message) {
    UI::PanelManager::Open<QuickNoticePopUp>(UI::Key::QuickNoticePopUp, std::move(message)).Forget();
}

void QuickNoticePopUp::SetUp(std::string_view message) {
    messageText->SetText(message);
    closing.Start(ShownForSeconds, [this] { Close(); });
    Show();
}

void QuickNoticePopUp::Layout() {
    messageText = Look::Toast(*this).label;
}

void QuickNoticePopUp::Close() {
    // However the panel comes to close, the timer ends with it; otherwise one left running could
    // cut a later showing short.
    closing.Stop();
    Panel::Close();
}

void NoticePopUp::Open(std::string message, Ref<Object> target) {
    UI::PanelManager::Open<NoticePopUp>(UI::Key::NoticePopUp, std::move(message), std::move(target)).Forget();
}

void NoticePopUp::SetUp(std::string_view message, Ref<Object> target) {
    messageText->SetText(message);
    // The bubble is built without a size and gets it here, together with its place.
    bubble->PointAt(target, BubbleSize);
    closing.Start(ShownForSeconds, [this] { Close(); });
    Show();
}

void NoticePopUp::Layout() {
    Look::FadingOverlay(*this);
    Root().sortingGroup = 1;
    openSFX = "notice";
    bubble = SpeechBubble::Build(Root());
    messageText = Look::Label(bubble->Body(), "", Look::Text::CardBody).Stretch({32, 14, 32, 14});
}

void NoticePopUp::Close() {
    // Stops the countdown first, for the same reason as in QuickNoticePopUp.
    closing.Stop();
    Panel::Close();
}

void MessagePanel::SetUp(std::string_view message) {
    messageText->SetText(message);
    Show();
}

void MessagePanel::Layout() {
    // Without a close button, OK and going back are the player's ways out, and both report the
    // message as read.
    const auto card = Look::PopUp(*this, "Notice", {.closable = false});
    // Over every other screen, also one that opens after it, such as the HUD of a level that starts while it waits.
    Root().sortingGroup = 1;
    messageText = Look::Paragraph(card, "", 4);
    Look::Button(card, "Ok", "OK", Look::Tone::Green).OnClick(this, &MessagePanel::Read);
}

void MessagePanel::OnBack() {
    // Runs before the base class handles the step back, so the listener is called ahead of any
    // closing. Read keeps the same order, but calls Close and not OnBack, so that one tap reports
    // once.
    Invoke(onRead);
    Panel::OnBack();
}

void MessagePanel::Read() {
    Invoke(onRead);
    Close();
}

void PreATTPanel::SetUp(Action continued) {
    // Replaces the action of an earlier showing. Continue only invokes it and does not close the
    // panel itself.
    onContinue = std::move(continued);
    Show();
}

void PreATTPanel::Layout() {
    const auto card = Look::PopUp(*this, "Keep It Free", {.ribbon = Look::Tone::Blue});
    Look::Icon(card, "icons/ad", 240);
    Look::Paragraph(card, "Next, your device asks whether ads may be picked for you. Either answer is fine.", 3);
    Look::Button(card, "Continue", "Continue", Look::Tone::Green).OnClick(this, &PreATTPanel::Continue);
}
