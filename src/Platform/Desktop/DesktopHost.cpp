/*
 * Builds the host for a Linux desktop and paces its frame loop. The constructor works in a fixed
 * order: the device first, because OpenFolders fills in its folders, then the window, whose icon
 * lies in the asset folder. Run measures each frame, calls back with its length and sleeps until
 * the next is due.
 */
#include "Platform/Desktop/DesktopHost.h"

#include "Platform/Desktop/Folders.h"
#include "Platform/Sdl/Sdl.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace Platform {
namespace {
constexpr int DefaultFrameRate = 60;
constexpr long BytesPerMegabyte = 1 << 20;
constexpr int MinimisedFrameRate = 10;

class DesktopDevice final : public Device {
public:
    std::int64_t UtcTicks() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
        return UnixEpochTicks +
               std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    int UtcOffsetSeconds(std::int64_t utcTicks) const override {
        // Back to Unix seconds, so that the offset is the one in force at that moment, daylight
        // saving included.
        const std::time_t moment = (utcTicks - UnixEpochTicks) / TicksPerSecond;
        std::tm local{};
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }

    std::uint64_t RandomSeed() const override {
        std::random_device entropy;
        // Each draw gives 32 bits, so two make up the seed.
        return std::uint64_t{entropy()} << 32 | entropy();
    }
};

}  // namespace

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder) {
    device = std::make_unique<DesktopDevice>();
    // For example, 4,194,304 pages of 4,096 bytes are 16,384 megabytes.
    device->memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    try {
        OpenFolders(*this, dataFolder);
    } catch (const std::exception& failure) {
        // Whoever starts the game from the desktop entry sees no terminal.
        std::string message = failure.what();
        // Taking the front of an empty string is undefined.
        if (!message.empty()) {
            message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
        }
        ShowFailure("Tormelk", message + ".");
        throw;
    }
    display = OpenWindow("Tormelk", device->assetFolder / "art/brand/icon.png");
    speaker = OpenSpeaker();
}

void DesktopHost::Run(const std::function<bool(float)>& frame) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    // The first frame gets a length of 0, as both times start out equal.
    for (Clock::time_point now = previous; frame(std::chrono::duration<float>(now - previous).count());) {
        const int wanted = display->targetFrameRate > 0 ? display->targetFrameRate : DefaultFrameRate;
        const int rate = !display->IsVisible()       ? MinimisedFrameRate
                         : display->IsInBackground() ? std::min(wanted, BackgroundFrameRate)
                                                     : wanted;
        const auto period = Clock::duration(std::chrono::seconds(1)) / rate;
        // Counting from the last due time keeps the rhythm steady. At 60 frames a second a frame
        // of 10 ms is followed by a sleep of about 6.7 ms; one of 25 ms is followed at once by the
        // next, and the lost time is not made up in a burst.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        // Taken after the sleep, so a frame's length includes the wait before it.
        previous = std::exchange(now, Clock::now());
    }
}

}  // namespace Platform
