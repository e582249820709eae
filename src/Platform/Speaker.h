#pragma once

#include <filesystem>

namespace Platform {

/// Plays sound files. This base is the silent device: it plays nothing and fails at nothing.
class Speaker {
public:
    /// One playing of a sound. Calls about a voice that has ended do nothing.
    using Voice = int;

    virtual ~Speaker() = default;

    virtual Voice Play(const std::filesystem::path& /*file*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetPaused(Voice, bool /*paused*/) {}
    virtual void Stop(Voice) {}
    /// Holds every voice, on top of each one's own pause.
    virtual void SetAllPaused(bool /*paused*/) {}
};

}  // namespace Platform
