#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"

class SpeechBubble;

/// Shows a short message and closes itself.
class QuickNoticePopUp final : public UI::Panel {
public:
    /// Opens one with that message.
    static void Open(std::string message);

    void SetUp(std::string_view message);
    void Layout();
    void Close() override;

private:
    Ref<Engine::Label> messageText;
    Timer closing{*this};  ///< Restarted by each message, so the newest gets its full time.
};

/// A speech bubble that points at something on a screen or on the board, and closes itself.
class NoticePopUp final : public UI::Panel {
public:
    static void Open(std::string message, Ref<Object> target);

    /// Stands in the middle of the screen when the target is gone.
    void SetUp(std::string_view message, Ref<Object> target);
    void Layout();
    void Close() override;

private:
    Ref<Engine::Label> messageText;
    Ref<SpeechBubble> bubble;
    Timer closing{*this};
};

/// A message that waits to be read, over every other screen: it is read once the player taps OK or goes back, not when
/// the game closes it.
class MessagePanel final : public UI::Panel {
public:
    void SetUp(std::string_view message);
    void Layout();
    void OnBack() override;
    bool IsInFront() const override { return true; }

    /// When the player has read it.
    Action onRead;

private:
    void Read();

    Ref<Engine::Label> messageText;
};

/// Prepares the player for the system's question about tracking.
class PreATTPanel final : public UI::Panel {
public:
    void SetUp(Action continued);
    void Layout();
    void Continue() { Invoke(onContinue); }

private:
    Action onContinue;
};
