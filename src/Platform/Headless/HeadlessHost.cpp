/*
 * Builds a host whose clock, random seed and input come from its owner and not from the machine,
 * so that a run can be repeated. Time stands still until AdvanceClock moves it, and events given
 * to Send wait until the next PollEvents. Frames are drawn on an offscreen display that the first
 * BeginFrame opens.
 */
#include "Platform/Headless/HeadlessHost.h"

#include "Platform/Desktop/Folders.h"
#include "Platform/Sdl/Sdl.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

namespace Platform {

class HeadlessHost::SteppedDevice final : public Device {
public:
    explicit SteppedDevice(const Options& options) : seed(options.seed) {
        std::tm parts{};
        const char* rest = strptime(options.now.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
        // strptime gives null on a mismatch and otherwise the first character it did not read, so
        // text left over after the seconds is refused too.
        if (!rest || *rest) {
            throw std::runtime_error("a time must read like 2026-12-26T12:00:00");
        }
        // timegm reads the parts as UTC, where mktime would apply the machine's time zone.
        ticks = UnixEpochTicks + timegm(&parts) * TicksPerSecond;
    }

    std::int64_t UtcTicks() const override { return ticks; }
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::uint64_t RandomSeed() const override { return seed; }

    std::int64_t ticks;
    std::uint64_t seed;
};

class HeadlessHost::ScriptedDisplay final : public Display {
public:
    explicit ScriptedDisplay(PixelSize screenSize) : size(screenSize) {
        // The window that draws the frames is never smaller, so a smaller screen would be read back from its corner.
        if (size.width < SmallestScreen.width || size.height < SmallestScreen.height) {
            throw std::runtime_error(fmt::format("a screen must be at least {}x{} pixels, not {}x{}",
                                                 SmallestScreen.width, SmallestScreen.height, size.width, size.height));
        }
    }

    PixelSize ScreenSize() const override { return size; }
    // Hands over the queue and leaves it empty, so each event is delivered once.
    std::vector<InputEvent> PollEvents() override { return std::exchange(events, {}); }
    Renderer& BeginFrame() override {
        if (!offscreen) {
            offscreen = OpenOffscreen(size).release();
        }
        // Passed on before each frame, because the game sets the resolution on this display and
        // the drawing happens on the other.
        offscreen->SetResolution(Resolution());
        return offscreen->BeginFrame();
    }
    // Needs an earlier BeginFrame, as the pointer is null until then.
    void Present() override { offscreen->Present(); }

    std::vector<InputEvent> events;

private:
    PixelSize size;
    /// Opened by the first frame that is drawn, and never closed: unloading Mesa would leave its memory looking leaked.
    static inline Display* offscreen = nullptr;
};

HeadlessHost::HeadlessHost(const Options& options) {
    // Comes first because OpenFolders writes into the device; a malformed time therefore throws
    // before any folder is created or locked.
    device = std::make_unique<SteppedDevice>(options);
    OpenFolders(*this, options.dataFolder, options.outside);
    display = std::make_unique<ScriptedDisplay>(options.size);
    speaker = std::make_unique<Speaker>();
}

void HeadlessHost::Send(InputEvent event) {
    // The cast holds because the constructor puts no other kind of display here; the same goes for
    // the device in AdvanceClock.
    static_cast<ScriptedDisplay&>(*display).events.push_back(std::move(event));
}

void HeadlessHost::AdvanceClock(double seconds) {
    // Rounded, not cut off, to keep the drift small: a sixtieth of a second is 166,667 ticks.
    static_cast<SteppedDevice&>(*device).ticks += std::llround(seconds * TicksPerSecond);
}

}  // namespace Platform
