#pragma once

#include "Game/Frameworks/Sound/Sound.h"

/// The sound of one object, such as a fuse that hisses for as long as it burns. It obeys the sound switch.
class ObjectSoundHandler final : public Component {
public:
    explicit ObjectSoundHandler(Engine::AudioSource& source) : audioSource(source) {}

    Ref<Engine::AudioSource> audioSource;
    bool playOnAwake = true;

    void Play() { audioSource->Play(); }
    void Stop() { audioSource->Stop(); }
    void PlayOneShot(const AudioClip& audioClip, float v);
    /// Shows the object at `position` for as long as the clip lasts.
    void PlayOneShot(Vec2 position, const AudioClip& collectSFX, float v);
    void Deactive() { Root().SetActive(false); }

    void OnEnable() override;

private:
    Timer hiding{*this};
};
