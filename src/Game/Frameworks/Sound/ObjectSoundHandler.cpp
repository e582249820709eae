/*
 * Plays an object's own sounds through its audio source, checking the sound switch before a
 * one-shot or an automatic start.
 */
#include "Game/Frameworks/Sound/ObjectSoundHandler.h"

void ObjectSoundHandler::PlayOneShot(const AudioClip& audioClip, float v) {
    if (Sound::Controller::SfxEnable()) {
        audioSource->PlayOneShot(audioClip, v);
    }
}

void ObjectSoundHandler::PlayOneShot(Vec2 position, const AudioClip& collectSFX, float v) {
    // With the sound off, the object is neither moved nor shown.
    if (!Sound::Controller::SfxEnable()) {
        return;
    }
    Root().SetPosition(position);
    Root().SetActive(true);
    audioSource->PlayOneShot(collectSFX, v);
    hiding.Start(collectSFX.Length(), [this] { Deactive(); });
}

void ObjectSoundHandler::OnEnable() {
    if (playOnAwake && Sound::Controller::SfxEnable()) {
        Play();
    }
}
