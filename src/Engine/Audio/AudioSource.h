#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Platform/Speaker.h"

#include <optional>
#include <string>

namespace Engine {

/// A baked sound by its name in assets/sounds, or none.
class AudioClip {
public:
    AudioClip() = default;
    /// An empty name gives none; an unknown one throws.
    AudioClip(std::string clipName);
    AudioClip(const char* clipName) : AudioClip(std::string(clipName)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string name;
    float length = 0;
};

/// Plays one clip of its own, which stops when this is disabled, and any number of one-shots.
class AudioSource final : public Component {
public:
    /// Told of every sound that starts, with its volume.
    static inline Event<const AudioClip&, float> onPlayed;

    AudioClip clip;
    float volume = 1;
    bool loop = false;

    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& shot, float shotVolume = 1);

    /// Holds all sound, as under a full-screen advertisement.
    static void SetAllPaused(bool paused);

    void OnDisable() override { Stop(); }

private:
    void SetPaused(bool value);

    std::optional<Platform::Speaker::Voice> voice;
    double startedAt = 0;
    bool isPaused = false;
};

}  // namespace Engine
