#pragma once

#include "Engine/Animation/Feedback.h"
#include "Game/Frameworks/Observer/EventKey.h"
#include "Game/Frameworks/Sound/Sound.h"

// The game's own steps for feedback sequences. Each class can be switched off as a whole.

class FeedbackAudioPlayer final : public Engine::Feedback {
public:
    static inline bool FeedbackTypeAuthorized = true;

    explicit FeedbackAudioPlayer(AudioClip sound = {}, float volume = 1) : clip(std::move(sound)), volumn(volume) {}

    AudioClip clip;
    std::vector<AudioClip> playist;  ///< One of these plays when there is no `clip`.
    float volumn;

    void Play(Vec2 position, float intensity) override;
};

class FeedbackPlayEffect final : public Engine::Feedback {
public:
    static inline bool FeedbackTypeAuthorized = true;

    explicit FeedbackPlayEffect(std::string address) : effectRef(std::move(address)) {}

    std::string effectRef;

    void Play(Vec2 position, float intensity) override;
};

class FeedbackMessengerEvent final : public Engine::Feedback {
public:
    static inline bool FeedbackTypeAuthorized = true;

    explicit FeedbackMessengerEvent(EventKey key) : Key(key) {}

    EventKey Key;  ///< One without arguments.

    void Play(Vec2 position, float intensity) override;
};

/// The home scene's burst of paper, over all its screens.
class Confetti final : public Component {
public:
    static inline Ref<Confetti> Instance;

    void Layout();
    void Play() { Root().GetInChildren<Engine::FeedbackSequence>()->Play(); }

    void OnStart() override { Instance = this; }
};
