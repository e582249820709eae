#pragma once

#include "Platform/Desktop/Folders.h"
#include "Platform/Host.h"

namespace Platform {

/// A device without a window or sound, whose clock moves and whose finger taps only when told to.
class HeadlessHost final : public Host {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        std::string now = "2026-12-26T12:00:00";  ///< Local time and UTC alike.
        PixelSize size{1080, 1920};
        OutsideFactory outside;  ///< Empty for the stand-ins; a test's own services otherwise.
    };

    explicit HeadlessHost(const Options& options);

    /// The next frame receives it.
    void Send(InputEvent event);
    void AdvanceClock(double seconds);

private:
    class SteppedDevice;
    class ScriptedDisplay;
};

}  // namespace Platform
