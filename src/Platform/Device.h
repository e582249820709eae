#pragma once

#include <cstdint>
#include <filesystem>

namespace Platform {

/// Dates are counted in ticks of 100 ns since the start of year 1.
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t UnixEpochTicks = 62'135'596'800 * TicksPerSecond;

/// Facts about the device that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::int64_t UtcTicks() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual int UtcOffsetSeconds(std::int64_t utcTicks) const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    /// Tells the system that start-up has put a complete picture on the screen.
    void ReportFullyDrawn() { fullyDrawn = true; }

    bool online = true;
    int memoryMegabytes = 0;    ///< 0 when the system does not say.
    int lowMemoryWarnings = 0;  ///< Those that the frame loop has not yet passed on.
    bool fullyDrawn = false;
    std::filesystem::path dataFolder;   ///< The player's own, kept between runs.
    std::filesystem::path assetFolder;  ///< The game's, read only.
};

}  // namespace Platform
