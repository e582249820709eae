/*
 * Compares the processor time of the game left idle with that of a bare window, at home, with the
 * shop open and in a level. One loop runs either kind of frame at a fixed rate and divides the
 * processor time spent by the real time passed. The game's frame presents only when something was
 * redrawn, while the bare one clears and presents each time, which makes it the floor. Each row
 * builds on the game state that the previous one left.
 */
#include "Idle.h"

#include "Engine/Graphics/Painter.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Sdl/Sdl.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {
constexpr float MeasuredSeconds = 4;
constexpr int FocusedFrameRate = 60;
constexpr double Budget = 4;
constexpr double UnfocusedShare = 0.1;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The cores that this process spends, on all its threads, while `frame` runs `rate` times a second.
double Cores(int rate, const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    // At 60 frames a second the period is 16.7 ms, and `MeasuredSeconds` gives 4 * 60 = 240
    // frames.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / rate;
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start;
    for (int count = static_cast<int>(MeasuredSeconds * static_cast<float>(rate)); count > 0; --count) {
        frame();
        // A late frame moves the schedule instead of being caught up by a burst: if the first
        // frame takes 30 ms, the second starts at 30 ms and the third is due at 46.7 ms, not at
        // 33.3 ms.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
    // Divides by the time that really passed, which is more than `MeasuredSeconds` when frames ran
    // late.
    return (CpuSeconds() - cpu) / std::chrono::duration<double>(Clock::now() - start).count();
}

struct Screen {
    std::unique_ptr<Platform::Display> display;
    std::string_view where;
};

Screen OpenScreen(Platform::PixelSize size) {
    if (std::getenv("DISPLAY")) {
        try {
            return {Platform::OpenWindow("Tormelk", {}), "in a window"};
        } catch (const std::exception&) {
            // Drawn off screen below, as without a display.
        }
    }
    return {Platform::OpenOffscreen(size), "off screen"};
}

}  // namespace

std::string Idling(Drive::Options phone, const std::function<void(Drive::Driver&)>& reachHome,
                   const std::function<void()>& startLevel) {
    auto [screen, where] = OpenScreen(phone.size);
    // A window is opened without the requested size, so the game has to take the size that the
    // screen really has.
    phone.size = screen->ScreenSize();
    Drive::Driver game(phone);
    Engine::Painter painter(screen->BeginFrame());
    const auto bare = [&] {
        screen->PollEvents();
        const Platform::PixelSize size = screen->Resolution();
        screen->BeginFrame().Clear({0, 0, size.width, size.height});
        screen->Present();
    };
    const auto frame = [&] {
        screen->PollEvents();
        game.Frames();
        screen->BeginFrame();
        Engine::Runtime::onDrawing(true);
        painter.DrawFrame(screen->Resolution());
        Engine::Runtime::onDrawing(false);
        if (!painter.Redrawn().empty()) {
            screen->Present();
        }
    };
    const auto row = [&](std::string_view what) {
        game.Wait(2);
        const double floor = Cores(FocusedFrameRate, bare);
        const double focused = Cores(FocusedFrameRate, frame);
        // The pause must come before the unfocused measurement and the resume after it, or the
        // next row would measure a paused game as focused.
        game.Send({Platform::InputEvent::Kind::Pause});
        const double unfocused = Cores(Platform::DesktopHost::BackgroundFrameRate, frame);
        game.Send({Platform::InputEvent::Kind::Resume});
        // With a floor of 0.02 cores the focused game may spend 0.08, and a game that spends 0.08
        // focused may spend 0.008 unfocused.
        const bool isMet = focused <= Budget * floor && unfocused <= UnfocusedShare * focused;
        return fmt::format("| idle {}, {} | {:.2f} cores ({:.1f} x), unfocused {:.3f} | {:.2f} cores | {} x floor; "
                           "unfocused a tenth | {} |\n",
                           what, where, focused, focused / floor, unfocused, floor, Budget, isMet ? "met" : "MISSED");
    };
    reachHome(game);
    std::string rows = row("at home");
    game.Tap("Shop");
    rows += row("with the shop open");
    startLevel();
    game.UntilEvent("OnGameStart");
    return rows + row("in a level");
}
