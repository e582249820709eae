/*
 * Moves one particle system to the touched point and restarts it, with a click sound unless a game
 * is in progress. Game events switch the sound, and all listeners last from enable to disable.
 * Layout must have run before the first touch, since it creates the particles.
 */
#include "Game/Frameworks/UIHandler/TouchPointer.h"

#include "Engine/Graphics/Camera.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"

void TouchPointer::Layout() {
    ps = Look::Sparkles(Root(), 70);
    ps->settings.burst = 6;
}

void TouchPointer::OnEnable() {
    Engine::Input::onFingerDown.Add(this, &TouchPointer::OnFingerDown);
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] { playSFX = false; });
    Messenger::AddListener<EventKey::OnGameDestroy>(this, [this] { playSFX = true; });
    Messenger::AddListener<EventKey::OnGameFinished>(this, [this](auto&&...) { playSFX = true; });
}

void TouchPointer::OnDisable() {
    Engine::Input::onFingerDown.RemoveAll(this);
    Messenger::RemoveListeners(this);
}

void TouchPointer::OnFingerDown(Vec2 screenPoint) {
    if (!ACTIVE) {
        return;
    }
    if (playSFX) {
        Sound::Controller::PlayClickSFX();
    }
    // The system is shared between touches, so a quick second tap replaces the first burst.
    ps->Clear();
    ps->Play();
    Root().SetPosition(Engine::Camera::ScreenToWorld(screenPoint));
}
