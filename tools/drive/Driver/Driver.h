#pragma once

#include "Engine/Scene/Runtime.h"
#include "Game/App.h"
#include "Game/Prelude.h"
#include "Platform/Headless/HeadlessHost.h"

#include <deque>

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace UIHandler {
class UIButton;
}

namespace Drive {

using Options = Platform::HeadlessHost::Options;

struct SeenText {
    std::string text;
    Engine::Rect pixels;
    bool overflows;
    Ref<Engine::Label> label;
    /// Where its characters are drawn, as far as they can be seen: beyond `pixels` where it overflows.
    Engine::Rect drawn;
    /// Its place in the picture: what has a higher one is drawn over it.
    std::size_t depth;
};

struct SeenPicture {
    std::string name;
    /// Where the picture is drawn, as far as it can be seen.
    Engine::Rect pixels;
    Ref<Engine::Image> image;
    std::size_t depth;
};

struct SeenButton {
    std::string name;
    std::string text;
    Engine::Rect pixels;
    bool enabled;
    Ref<UIHandler::UIButton> button;
};

/// Runs the game without a window, on a stepped clock, through the same input path as a finger. The game runs once per
/// process. Positions are pixels from the top left. What cannot be done throws.
class Driver : public Engine::Lifetime {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float DefaultPatienceSeconds = 30;
    /// So that a long run in which nobody asks does not grow.
    static constexpr std::size_t MostEventsKept = 1000;

    explicit Driver(const Options& options, const Action& boot = Game::App::Start);
    ~Driver() override { EndLife(); }

    void Frames(int count = 1);
    /// How many frames have run.
    int FrameCount() const { return frameCount; }
    void Wait(float seconds);
    /// Runs frames until `condition` holds; `what` goes into the error when it never does.
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = DefaultPatienceSeconds);
    /// Until the screen is open and its opening animation has played.
    void UntilScreen(const std::string& name, float seconds = DefaultPatienceSeconds);
    void UntilScreenGone(const std::string& name, float seconds = DefaultPatienceSeconds);
    /// Until the bus carries that key; one that was sent during the last tap counts.
    void UntilEvent(const std::string& key, float seconds = DefaultPatienceSeconds);
    /// Moves the device's clock without running any frame.
    void SkipTime(double seconds) { host.AdvanceClock(seconds); }

    /// The open screens, front last, by their address's file name; then the overlays over them: "AdBreakCanvas",
    /// "LoadingScreen", "WaitingCanvas"; and then what an outside service shows over all: "AppOpenAd", "StoreSheet".
    std::vector<std::string> Screens() const;
    bool IsOpen(const std::string& screen) const;
    std::vector<SeenText> Texts() const;
    std::vector<SeenButton> Buttons() const;
    std::vector<SeenPicture> Pictures() const;
    /// Whether a text that can be seen contains `part`.
    bool Shows(std::string_view part) const;
    /// The frontmost button of that name or text that a finger could hit.
    std::optional<SeenButton> FindButton(std::string_view name) const;
    /// The bus keys, and the engine's errors, since last asked. Only the latest `MostEventsKept` keys are kept.
    std::vector<std::string> TakeEvents();
    /// How many keys were dropped for being older than the latest `MostEventsKept` since last asked.
    int DroppedEvents() const { return droppedEvents; }
    std::vector<std::string> TakeErrors() { return Engine::Errors::Take(); }
    void Shot(const std::filesystem::path& file);

    void Press(Vec2 pixels);
    void Move(Vec2 pixels);
    void Release();
    /// Presses and releases, and gives a button the frames that it takes to react.
    void Tap(Vec2 pixels);
    /// Waits a few seconds for the button to appear and to be ready.
    void Tap(std::string_view buttonName);
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    void Back() { Send({Platform::InputEvent::Kind::Back}); }
    void Type(std::string text) { Send({.kind = Platform::InputEvent::Kind::Text, .text = std::move(text)}); }
    /// Deletes the last characters of the focused text field, in one frame.
    void Erase(int characters);
    /// Delivers any event, and runs one frame.
    void Send(Platform::InputEvent event);
    /// Seeded random taps, drags and backs, mostly on things that can be hit.
    void Monkey(float seconds);

    static Vec2 ToPixels(Vec2 world);

    /// For tests: runs after each frame, once the frame's writes are stored.
    std::function<void()> afterFrame;
    static Vec2 ToWorld(Vec2 pixels);

private:
    void SendPointer(Platform::InputEvent::Kind kind, Vec2 pixels);

    Platform::HeadlessHost host;
    Engine::Runtime runtime{host};
    std::deque<std::string> events;
    std::deque<std::string> recentEvents;  ///< Since the last press, or the last wait for one.
    int droppedEvents = 0;
    Vec2 finger;
    int frameCount = 0;
    std::uint64_t monkeySeed;
};

}  // namespace Drive
