/*
 * Plays sound files through SDL_mixer, or falls back to the silent base class when no sound device
 * opens. Each playing gets a new voice number, stored at the index of its mixer channel, and later
 * calls find the channel by that number. A voice's own pause and the pause of all are kept apart
 * and applied together.
 */
#include "Platform/Sdl/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace Platform {
namespace {
constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 24;

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() { Mix_AllocateChannels(ChannelCount); }
    ~SdlSpeaker() override {
        // Channels must stop before their chunks are freed under them.
        Mix_HaltChannel(-1);
        for (const auto& [file, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }

    Voice Play(const std::filesystem::path& file, float volume, bool loop) override {
        // A file is loaded once and kept until the destructor. A failed load leaves null, so the
        // next call tries again.
        Mix_Chunk*& chunk = chunks[file];
        if (!chunk) {
            chunk = Mix_LoadWAV(file.c_str());
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) {
            return 0;
        }
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        // Numbers start at 1, so the 0 returned on failure matches no channel.
        channels[channel] = {++lastVoice, false};
        // A sound started while everything is paused is held at once.
        ApplyPauses();
        return lastVoice;
    }

    void SetPaused(Voice voice, bool paused) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            channels[channel].paused = paused;
            ApplyPauses();
        }
    }

    void Stop(Voice voice) override {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
        }
    }

    void SetAllPaused(bool paused) override {
        allPaused = paused;
        ApplyPauses();
    }

private:
    struct Channel {
        Voice voice = -1;
        bool paused = false;
    };

    int ChannelOf(Voice voice) const {
        // A channel keeps its number after the sound ends, until Play reuses it; from then on the
        // old number finds nothing and cannot touch the new sound.
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
    }

    void ApplyPauses() {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // Lifting the pause of all leaves a voice paused if its own flag is set.
            if (allPaused || channels[channel].paused) {
                Mix_Pause(channel);
            } else {
                Mix_Resume(channel);
            }
        }
    }

    std::map<std::filesystem::path, Mix_Chunk*> chunks;
    std::array<Channel, ChannelCount> channels;
    Voice lastVoice = 0;
    bool allPaused = false;
};

/// The sound library tells of every device that it tries and cannot find; the one line below says all of that.
void KeepQuiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
               ...) {}  // NOLINT(cert-dcl50-cpp): the sound library calls it so.

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    // Set before the device is opened, since the messages come during that search.
    snd_lib_error_set_handler(KeepQuiet);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0) {
        return std::make_unique<SdlSpeaker>();
    }
    fmt::print(stderr, "tormelk: there is no sound device, so the game plays silent\n");
    return std::make_unique<Speaker>();
}

}  // namespace Platform
