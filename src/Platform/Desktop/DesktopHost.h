#pragma once

#include "Platform/Host.h"

#include <functional>

namespace Platform {

/// The Linux desktop: a window, the sound card and the system's clock.
class DesktopHost final : public Host {
public:
    /// Frames a second, each drawn, while the window is shown but has lost focus.
    static constexpr int BackgroundFrameRate = 3;

    explicit DesktopHost(const std::filesystem::path& dataFolder);

    /// Calls `frame` with the real length of each frame, at the target frame rate, until it returns false.
    void Run(const std::function<bool(float seconds)>& frame);
};

}  // namespace Platform
