/*
 * Carries a screen through showing, hiding and deactivation. Active turns it on, notes the time
 * and reports it to the PanelManager. A hide goes through an animator, a clip handler or neither,
 * and is to end in Deactive, which takes the screen off the manager's lists, raises onClosed and
 * may destroy it.
 */
#include "Game/Frameworks/UIHandler/Panel.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/UIAnimation.h"

namespace UI {

void Panel::Show() {
    Messenger::Broadcast<EventKey::PanelShow>("Screen", Engine::ShortName(typeid(*this)),
                                              previousPanel.empty() ? "none" : previousPanel);
    Active();
}

void Panel::Active() {
    // A repeated call on an active screen neither restarts the tap delay nor plays the sound
    // again.
    if (Root().IsActiveSelf()) {
        return;
    }
    isHiding = false;
    shownAt = Time::Now(Clock::Unscaled);
    Root().SetActive(true);
    if (auto* clips = Root().Get<UIPanelAnimationHandler>()) {
        clips->Show();
    }
    PanelManager::Instance->OnPanelShownCallBack(*this);
    PanelManager::Instance->Register(*this);
    Sound::Controller::PlayOneShot(openSFX);
}

bool Panel::AcceptsTaps() const {
    // A screen shown at 12.0 seconds takes taps from 12.5 on.
    return Time::HasReached(shownAt + OpeningSeconds, Clock::Unscaled);
}

void Panel::Close() {
    Sound::Controller::PlayOneShot(closeSFX);
    Hide();
    // Those who wait go on once the hide has begun, possibly while the closing animation still
    // plays.
    ucs.SetResult();
}

void Panel::Hide() {
    try {
        StartHiding();
    } catch (const std::exception& failure) {
        Log::Info("Hiding {} failed: {}", Engine::ShortName(typeid(*this)), failure.what());
        // Without an animation to end the hide, the screen would stay up, so it is deactivated
        // directly.
        Deactive();
    }
}

void Panel::HideNoDestroy() {
    survivesThisHide = true;
    StartHiding();
}

void Panel::StartHiding() {
    if (IsDestroyed()) {
        return;
    }
    isHiding = true;
    // An inactive screen plays no animation, so nothing would ever end its hide.
    if (!Root().IsActive()) {
        Deactive();
    } else if (Engine::Animator* animator = Animation()) {
        animator->SetTrigger(CloseTrigger);
    } else if (auto* clips = Root().Get<UIPanelAnimationHandler>()) {
        clips->Hide([this] { Deactive(); }, WhileAlive());
    } else {
        Deactive();
    }
}

void Panel::Deactive() {
    if (IsDestroyed()) {
        return;
    }
    // Reading the flag also resets it, so HideNoDestroy spares the screen for one deactivation
    // only.
    const bool survives = std::exchange(survivesThisHide, false);
    // The guard runs on leaving the method, even by an exception, so the onClosed handlers run
    // before this destruction. It checks IsDestroyed again because a handler may have destroyed
    // the screen.
    const ScopeGuard destruction([this, survives] {
        if (destroyOnDeactive && !survives && !IsDestroyed()) {
            Destroy();
        }
    });
    Root().SetActive(false);
    if (PanelManager::Instance) {
        PanelManager::Instance->OnPanelHiddenCallBack(*this);
        PanelManager::Instance->DeRegister(*this);
    }
    onClosed();
}

void Panel::OnBack() {
    if (!overrideBack) {
        Close();
    }
}

void Panel::ClearCloseTrigger() {
    if (Engine::Animator* animator = Animation()) {
        animator->ResetTrigger(CloseTrigger);
    }
}

}  // namespace UI
