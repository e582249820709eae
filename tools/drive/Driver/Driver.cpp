/*
 * Steps the game frame by frame, feeds it input, and reports what a player could see or hit. Input
 * ends in Send, which queues an event with the host and runs a frame; waiting is a loop of frames
 * around a condition. Queries walk the drawn visuals anew on each call, so their results describe
 * the current frame and go stale once another runs. Keys from the message bus go into two queues,
 * one for the caller to collect and one for UntilEvent to search.
 */
#include "Driver/Driver.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Ads/AdBreakPanel.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/OutsidePresenter.h"
#include "Game/Outside/OutsideViews.h"

#include <fmt/ranges.h>

#include <thread>

namespace Drive {
namespace {
using Engine::Placed;
using Kind = Platform::InputEvent::Kind;
using UIHandler::UIButton;

constexpr float FaintestSeen = 0.05f;
constexpr float ButtonPatienceSeconds = 5;
/// Stepped frames take no real time, so each gives a request in flight this long to be answered.
constexpr auto NetworkTimePerFrame = std::chrono::milliseconds(4);

Engine::Rect PixelsOf(const Engine::Rect& world) {
    // Pixel y grows downwards, so the top left corner of the world rectangle becomes the minimum
    // and the bottom right one the maximum.
    return {Driver::ToPixels(world.At(Anchor::TopLeft)), Driver::ToPixels(world.At(Anchor::BottomRight))};
}

Engine::Rect PixelsOf(const Placed& placed) {
    return PixelsOf(placed.toWorld.Bounds(placed.rect));
}

/// Of `rect`, in the visual's own units, what its clip lets be seen.
Engine::Rect SeenPixelsOf(const Placed& placed, const Engine::Rect& rect) {
    const Engine::Rect world = placed.toWorld.Bounds(rect);
    return PixelsOf(placed.clip ? world.Intersection(*placed.clip) : world);
}

/// Calls `visit` for each `T` whose centre is on the screen and not behind something that takes its taps, with its
/// place from back to front.
template <class T, class Visit>
void ForEachSeen(Visit visit) {
    const std::vector<Placed> visuals = Engine::CollectVisuals();
    for (auto placed = visuals.begin(); placed != visuals.end(); ++placed) {
        T* visual = dynamic_cast<T*>(placed->visual);
        const Vec2 centre = placed->toWorld * placed->rect.Centre();
        const auto covers = [centre](const Placed& front) {
            // A button in front hides other buttons but not a label or picture, so what lies
            // beneath a button's tap area is still reported.
            const bool hides = std::is_same_v<T, UIButton> || !dynamic_cast<UIButton*>(front.visual);
            return hides && front.takesTaps && dynamic_cast<Engine::PointerHandler*>(front.visual) &&
                   front.Contains(centre);
        };
        // The visuals run from back to front, so only those after this one can cover it. The
        // centre alone decides: a visual with its centre covered is left out even if its edges
        // show.
        if (visual && placed->alpha > FaintestSeen && placed->Contains(centre) &&
            Engine::Camera::MainView().Contains(centre) && std::none_of(placed + 1, visuals.end(), covers)) {
            visit(*visual, *placed, static_cast<std::size_t>(placed - visuals.begin()));
        }
    }
}

}  // namespace

Driver::Driver(const Options& options, const Action& boot) : host(options), monkeySeed(options.seed) {
    // Subscribes before boot runs, so that keys broadcast while the game starts are kept too. Only
    // losses from the first queue are counted, because that is the one handed to the caller.
    Messenger::onBroadcast.Add(this, [this](EventKey key) {
        events.emplace_back(NameOf(key));
        recentEvents.push_back(events.back());
        if (events.size() > MostEventsKept) {
            events.pop_front();
            ++droppedEvents;
        }
        if (recentEvents.size() > MostEventsKept) {
            recentEvents.pop_front();
        }
    });
    boot();
}

void Driver::Frames(int count) {
    for (; count > 0; --count) {
        // Real time is spent only while a request is open; otherwise frames run as fast as they
        // can be computed.
        if (host.http->IsBusy()) {
            std::this_thread::sleep_for(NetworkTimePerFrame);
        }
        // The device's clock moves before the step, so the frame already sees its new time. A
        // count of zero or less runs nothing.
        host.AdvanceClock(1.0 / 60);
        runtime.Step(FrameSeconds);
        ++frameCount;
        if (afterFrame) {
            afterFrame();
        }
    }
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.005 s is none at all.
    Frames(Engine::RoundToInt(seconds / FrameSeconds));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frames, and a patience of 1 s allows 60 frames and 61 tests.
    for (int frames = Engine::RoundToInt(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            Fail("waited {} s in vain for {}; open screens: {}", seconds, what, Screens());
        }
        Frames();
    }
}

void Driver::UntilScreen(const std::string& name, float seconds) {
    Until([&] { return IsOpen(name); }, "the screen " + name, seconds);
    // Waits out the opening time even if the screen was open from the start.
    Wait(UI::Panel::OpeningSeconds);
}

void Driver::UntilScreenGone(const std::string& name, float seconds) {
    Until([&] { return !IsOpen(name); }, name + " to close", seconds);
}

void Driver::UntilEvent(const std::string& key, float seconds) {
    Until([&] { return std::ranges::count(recentEvents, key) > 0; }, "the event " + key, seconds);
    // Drops the found key and all before it, but keeps later ones for the next wait. With A, B, A
    // in the queue, waiting for B leaves the last A.
    recentEvents.erase(recentEvents.begin(), std::ranges::find(recentEvents, key) + 1);
}

std::vector<std::string> Driver::Screens() const {
    std::vector<std::string> names;
    if (UI::PanelManager::Instance) {
        for (const UI::Panel* panel : UI::PanelManager::Instance->Stack()) {
            names.push_back(panel->Root().name);
        }
    }
    // What covers the screens from outside their stack, in the order in which it is drawn.
    for (const Component* overlay : std::initializer_list<const Component*>{
             AdBreakPanel::Instance.Get(), LoadingScreen::Instance.Get(), WaitingPanel::Instance.Get()}) {
        if (overlay && overlay->Root().IsActive()) {
            names.push_back(overlay->Root().name);
        }
    }
    if (const auto* presenter = Scenes::Find<OutsidePresenter>()) {
        for (const OutsideView* view : presenter->Root().GetAllInChildren<OutsideView>(false)) {
            names.push_back(view->Root().name);
        }
    }
    return names;
}

bool Driver::IsOpen(const std::string& screen) const {
    return std::ranges::count(Screens(), screen) > 0;
}

std::vector<SeenText> Driver::Texts() const {
    std::vector<SeenText> texts;
    ForEachSeen<Engine::Label>([&](Engine::Label& label, const Placed& placed, std::size_t depth) {
        if (!label.Text().empty() && label.color.a > FaintestSeen) {
            texts.push_back({label.Text(), PixelsOf(placed), label.Overflows(), label,
                             SeenPixelsOf(placed, label.DrawnBounds()), depth});
        }
    });
    return texts;
}

std::vector<SeenButton> Driver::Buttons() const {
    std::vector<SeenButton> buttons;
    ForEachSeen<UIButton>([&](UIButton& button, const Placed& placed, std::size_t) {
        const auto* label = button.Root().GetInChildren<Engine::Label>(false);
        if (placed.takesTaps) {
            buttons.push_back(
                {button.Root().name, label ? label->Text() : "", PixelsOf(placed), button.CanInteract(), button});
        }
    });
    return buttons;
}

std::vector<SeenPicture> Driver::Pictures() const {
    std::vector<SeenPicture> pictures;
    ForEachSeen<Engine::Image>([&](Engine::Image& image, const Placed& placed, std::size_t depth) {
        // The two opacities multiply: at 0.2 each the picture shows at 0.04 and is left out,
        // though either alone would pass.
        if (image.sprite && image.color.a * placed.alpha > FaintestSeen) {
            pictures.push_back({image.Root().name, SeenPixelsOf(placed, image.DrawnArea(placed.rect)), image, depth});
        }
    });
    return pictures;
}

bool Driver::Shows(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [part](const SeenText& seen) { return seen.text.find(part) != std::string::npos; });
}

std::optional<SeenButton> Driver::FindButton(std::string_view name) const {
    const std::vector<SeenButton> buttons = Buttons();
    // A name match anywhere beats a text match, even one further in front. Buttons come from back
    // to front, so the search runs in reverse to meet the frontmost first.
    for (const auto field : {&SeenButton::name, &SeenButton::text}) {
        if (const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), name, field);
            found != buttons.rend()) {
            return *found;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Driver::TakeEvents() {
    droppedEvents = 0;
    std::vector<std::string> taken(std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    events.clear();
    return taken;
}

void Driver::Shot(const std::filesystem::path& file) {
    Platform::SavePng(runtime.Capture(), file);
}

void Driver::Press(Vec2 pixels) {
    // Cleared before the event is sent, so that keys broadcast by the press itself count for
    // UntilEvent and older ones do not.
    recentEvents.clear();
    SendPointer(Kind::Press, pixels);
}

void Driver::Move(Vec2 pixels) {
    SendPointer(Kind::Move, pixels);
}

void Driver::Release() {
    // Lifts at the last position sent, which SendPointer remembers.
    SendPointer(Kind::Release, finger);
}

void Driver::Tap(Vec2 pixels) {
    Press(pixels);
    Release();
    // Press and release take one frame each. The extra frames are spent only if the press was on
    // the screen's own controls.
    if (Engine::Input::IsPressOnScreen()) {
        Frames(UIButton::ClickFrames + 2);
    }
}

void Driver::Tap(std::string_view buttonName) {
    std::optional<SeenButton> found;
    const auto isReady = [&] {
        // Looks the button up afresh on each frame, since it may move or be replaced while
        // waiting. When Until returns, `found` holds the match from the current frame, so the tap
        // goes to where the button is now.
        return (found = FindButton(buttonName)) && !found->button->IsCoolingDown() && found->button->IsScreenReady();
    };
    Until(isReady, fmt::format("the button {}", buttonName), ButtonPatienceSeconds);
    Tap(found->pixels.Centre());
}

void Driver::Erase(int characters) {
    // No text field holds more, and each one is an event in the frame's queue.
    constexpr int MostAtOnce = 1000;
    if (characters < 0 || characters > MostAtOnce) {
        Fail("can erase 0 to {} characters, not {}", MostAtOnce, characters);
    }
    for (int erased = 0; erased < characters; ++erased) {
        // Goes to the host directly, because the driver's own Send would run a frame for each
        // character.
        host.Send({Kind::Backspace});
    }
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each move is one frame, so the default drag takes 14 frames with its press and release.
        // The last step has a fraction of 1, which puts the release exactly on `to`.
        Move(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Release();
}

void Driver::Send(Platform::InputEvent event) {
    host.Send(std::move(event));
    Frames();
}

void Driver::SendPointer(Kind kind, Vec2 pixels) {
    finger = pixels;
    // The host takes positions as fractions of the screen: x 270 on a width of 1080 is sent as
    // 0.25.
    Send({kind, pixels.x / Engine::ScreenSize().x, pixels.y / Engine::ScreenSize().y});
}

void Driver::Monkey(float seconds) {
    // Each call takes the next seed, so repeated calls differ while a run started from the same
    // seed draws the same numbers.
    Engine::RandomStream random(monkeySeed++);
    const auto anywhere = [&] { return Engine::ScreenSize() * Vec2{random.Value(), random.Value()}; };
    const auto anyOf = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    for (const double end = Time::Now(Clock::Unscaled) + seconds; Time::Now(Clock::Unscaled) < end;) {
        const int percent = random.Range(0, 100);
        const std::vector<SeenButton> buttons = Buttons();
        std::vector<Engine::TapArea*> pieces = Scenes::World().GetAllInChildren<Engine::TapArea>(false);
        // Something on the screen that takes taps at the centre is treated as covering the board,
        // so no pieces are aimed at.
        if (Engine::Input::HandlerAt(Engine::Camera::MainView().Centre())) {
            pieces.clear();
        }
        if (percent < 4) {
            Back();
        } else if (percent < 12) {
            const Vec2 from = anywhere();
            // The start is drawn in a statement of its own because the order in which arguments
            // are evaluated is not fixed, and the numbers must be drawn in the same order for a
            // seed to repeat.
            Drag(from, anywhere());
        } else if (percent < 85 && !pieces.empty()) {
            Tap(ToPixels(anyOf(pieces)->Root().Position()));
        } else if (percent < 94 && !buttons.empty()) {
            // Also takes the share of the pieces when there are none: draws from 12 to 93 then
            // land here instead of only 85 to 93. Without buttons either, they become taps
            // anywhere.
            Tap(anyOf(buttons).pixels.Centre());
        } else {
            Tap(anywhere());
        }
        Frames(random.Range(0, 20));
    }
}

Vec2 Driver::ToPixels(Vec2 world) {
    const Vec2 screen = Engine::Camera::WorldToScreen(world);
    // World screen coordinates grow upwards and pixels downwards, so y is mirrored: on a height of
    // 1920, 1900 becomes 20. ToWorld undoes this.
    return {screen.x, Engine::ScreenSize().y - screen.y};
}

Vec2 Driver::ToWorld(Vec2 pixels) {
    return Engine::Camera::ScreenToWorld({pixels.x, Engine::ScreenSize().y - pixels.y});
}

}  // namespace Drive
