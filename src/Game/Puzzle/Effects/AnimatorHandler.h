#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Frameworks/Sound/Sound.h"

/// Stands between code and the animator on its object: triggers go in, and the timelines' events come out as text.
class AnimatorHandler final : public Component {
public:
    Event<const std::string&> onEvent;

    void SetTrigger(const std::string& v) { Root().Require<Engine::Animator>().SetTrigger(v); }
    /// For a timeline to call.
    void OnEvent(const std::string& key) { onEvent(key); }
};

/// Lets a timeline play a sound.
class AnimatorSoundPlayer final : public Component {
public:
    void PlaySFX(const AudioClip& clip) { Sound::Controller::PlayOneShot(clip); }
};
