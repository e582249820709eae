/*
 * Plays a sound, a pooled effect or a message as one step of a feedback sequence, and builds the
 * confetti out of such steps. A step acts only while its own `Active` and the switch of its class
 * are both on.
 */
#include "Game/Puzzle/Effects/Feedbacks.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Effects.h"
#include "Game/Puzzle/Effects/ResourceToken.h"

void FeedbackAudioPlayer::Play(Vec2, float) {
    if (!Active || !FeedbackTypeAuthorized) {
        return;
    }
    // Without a `clip` the choice is made anew at each play, so `duration` is set afterwards from
    // the sound picked.
    const AudioClip sound = clip ? clip : ScriptExtension::Random(playist);
    duration = sound.Length();
    Sound::Controller::PlayOneShot(sound, volumn);
}

void FeedbackPlayEffect::Play(Vec2 position, float) {
    if (Active && FeedbackTypeAuthorized) {
        Game::Effect::Play(effectRef, position);
    }
}

void FeedbackMessengerEvent::Play(Vec2, float) {
    if (Active && FeedbackTypeAuthorized) {
        Messenger::Broadcast(Key);
    }
}

void Confetti::Layout() {
    Root().Add<Engine::Canvas>(Look::Order::Tokens);
    const auto paper = Look::Confetti(Root());
    auto& sequence = paper.Add<Engine::FeedbackSequence>();
    // The bare pointer relies on the particles living as long as the sequence, which is added to
    // them.
    sequence.Add<Engine::FeedbackCall>([particles = &*paper] { particles->Play(); });
    sequence.Add<FeedbackAudioPlayer>("confetti");
    sequence.Add<FeedbackPlayEffect>(ResourceToken::ArrivalSparkle);
    sequence.Add<FeedbackMessengerEvent>(EventKey::OnVibrate);
}
