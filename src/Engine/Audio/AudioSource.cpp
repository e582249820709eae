/*
 * Checks clip names against the index of sounds and plays clips through the host's speaker. A
 * source keeps the handle of one voice, which Play replaces; one-shots leave no handle, so Stop
 * and Pause do not reach them.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Files.h"
#include "Engine/Core/Time.h"
#include "Platform/Host.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

Platform::Speaker& Speaker() {
    return *Platform::Host::Current().speaker;
}

Platform::Speaker::Voice Start(const AudioClip& clip, float volume, bool loop) {
    // Listeners are told before the speaker starts, so one that throws keeps the sound from
    // playing.
    AudioSource::onPlayed(clip, volume);
    return Speaker().Play(AssetPath("sounds") / (clip.Name() + ".wav"), volume, loop);
}

}  // namespace

AudioClip::AudioClip(std::string clipName) : name(std::move(clipName)) {
    if (name.empty()) {
        return;
    }
    // Read once, for the first clip with a name, and then kept for the process.
    static const Json lengths = ReadJson(AssetPath("sounds/index.json"));
    if (!lengths.contains(name)) {
        Fail("There is no sound '{}' in assets/sounds", name);
    }
    length = lengths[name];
}

void AudioSource::Play() {
    // Comes first because overwriting the handle would leave the old voice playing out of reach.
    // It also runs when there is no clip to start.
    Stop();
    if (clip) {
        voice = Start(clip, volume, loop);
        startedAt = Time::Now(Clock::Unscaled);
    }
}

void AudioSource::Stop() {
    if (voice) {
        Speaker().Stop(*voice);
    }
    voice.reset();
    isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return voice && !isPaused && (loop || Time::Now(Clock::Unscaled) < startedAt + clip.Length());
}

void AudioSource::PlayOneShot(const AudioClip& shot, float shotVolume) {
    if (shot) {
        Start(shot, volume * shotVolume, false);
    }
}

void AudioSource::SetPaused(bool value) {
    if (voice) {
        isPaused = value;
        Speaker().SetPaused(*voice, value);
    }
}

void AudioSource::SetAllPaused(bool paused) {
    Speaker().SetAllPaused(paused);
}

}  // namespace Engine
