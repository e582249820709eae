/*
 * Runs the game frame by frame on top of the platform's host. `Step` takes the events, lets
 * `StandsStill` decide whether the frame runs at all, advances time, and then goes through starts,
 * input, fixed steps, updates and late updates before it frees what was destroyed. Drawing is
 * separate: `Draw` and `Capture` share `Paint`, which makes the painter on first use.
 */
#include "Engine/Scene/Runtime.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/UI/Input.h"

#include <malloc.h>

#include <ranges>

namespace Engine {
namespace {
using Kind = Platform::InputEvent::Kind;

Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(Platform::Host& platform) : host(platform) {
    current = this;
    Time::Restart();
    Random() = RandomStream(host.device->RandomSeed());
    // Seeded from the first stream, which must therefore be seeded before it; one seed from the
    // device fixes both.
    EffectRandom() = RandomStream(Random().Bits());
}

Runtime::~Runtime() {
    // Scenes go first, while the assets and `Current` are still there for the last steps of their
    // components.
    Scenes::DestroyAll();
    Assets::Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        Fail("The engine is not running");
    }
    return *current;
}

void Runtime::Step(float realSeconds) {
    std::vector<Platform::InputEvent> events = host.display->PollEvents();
    events.insert(events.end(), std::exchange(host.device->lowMemoryWarnings, 0), {Kind::LowMemory});
    // Looked for before the background check, so that an app in the background can be told to quit
    // too.
    if (std::ranges::count(events, Kind::Quit, &Platform::InputEvent::kind) > 0) {
        Quit();
    }
    // Read beforehand, because `StandsStill` clears the flag in the frame that comes back.
    const bool wasInBackground = isInBackground;
    if (StandsStill(events)) {
        return;
    }
    // The time that the app spent in the background is not the game's.
    const int fixedSteps = Time::Advance(wasInBackground ? 0 : realSeconds);
    Guarded([this] { host.Poll(); });
    Steps::RunStarts();
    Input::Dispatch(events);

    // The length of a step is asked for again each time, so the remaining steps are dropped once
    // one of them sets it to zero.
    for (int step = 0; step < fixedSteps && Time::FixedStep() > 0; ++step) {
        Steps::Run(Steps::FixedUpdate);
        Guarded(onFixedStep);
        Wait::Resume(Wait::Phase::FixedStep);
    }
    Steps::Run(Steps::Update);
    Wait::Resume(Wait::Phase::Update);
    Steps::Run(Steps::LateUpdate);
    Steps::EndFrame();
    if (Scenes::TakeReplaced()) {
        // The scene that went has been freed: give its pages back, so that the game does not keep the most it
        // ever took.
        malloc_trim(0);
    }
    CommitPreferences();
}

bool Runtime::StandsStill(std::vector<Platform::InputEvent>& events) {
    if (isInBackground) {
        const auto comingBack = std::ranges::find(events, Kind::Resume, &Platform::InputEvent::kind);
        // Nobody taps or types into an app in the background. What the system says, and the end of a press that began
        // before, wait for its return, once each.
        for (auto event = events.begin(); event != comingBack; ++event) {
            const bool isKept =
                event->kind == Kind::Release || event->kind == Kind::Pause || event->kind == Kind::LowMemory;
            if (isKept && std::ranges::count(heldInput, event->kind, &Platform::InputEvent::kind) == 0) {
                heldInput.push_back(*event);
            }
        }
        if (comingBack == events.end()) {
            return true;
        }
        events.erase(events.begin(), comingBack);
        // What was held goes before the Resume, which stays in the list. With LowMemory held, the
        // events Release, Release, Resume become LowMemory, Release, Resume.
        events.insert(events.begin(), heldInput.begin(), heldInput.end());
        heldInput.clear();
    }
    // The last Pause or Resume decides, so a held Pause cannot outweigh the Resume behind it. A
    // frame that hears Pause still runs; the next one stands still.
    const auto lastWord = std::ranges::find_if(events | std::views::reverse, [](const Platform::InputEvent& event) {
        return event.kind == Kind::Pause || event.kind == Kind::Resume;
    });
    if (lastWord != events.rend()) {
        isInBackground = lastWord->kind == Kind::Pause;
    }
    return false;
}

void Runtime::CommitPreferences() {
    try {
        host.preferences->Commit();
        // A success arms the report again, so a later failure is not swallowed.
        isSaveFailing = false;
    } catch (const std::exception& failure) {
        // Every frame tries again, but one report is enough.
        if (!std::exchange(isSaveFailing, true)) {
            Errors::Report(failure.what());
        }
    }
}

int Runtime::Draw() {
    const int drawCalls = Paint(host.display->BeginFrame());
    if (!painter->Redrawn().empty()) {
        host.display->Present();
    }
    return drawCalls;
}

std::vector<Platform::PixelRect> Runtime::Redrawn() const {
    // Without a painter nothing has been drawn yet, and the list is empty.
    return painter ? painter->Redrawn() : std::vector<Platform::PixelRect>{};
}

void Runtime::RedrawAll() {
    if (painter) {
        painter->RedrawAll();
    }
}

Platform::Bitmap Runtime::Capture() {
    Platform::Renderer& renderer = host.display->BeginFrame();
    Paint(renderer);
    return renderer.ReadFrame();
}

int Runtime::Paint(Platform::Renderer& renderer) {
    if (!painter) {
        painter = std::make_unique<Painter>(renderer);
    }
    onDrawing(true);
    const int drawCalls = painter->DrawFrame(host.display->Resolution());
    onDrawing(false);
    return drawCalls;
}

}  // namespace Engine
