#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Frameworks/Sound/Sound.h"

namespace UI {

/// A screen or pop-up. `PanelManager` creates it inactive; its own `SetUp` fills it and calls `Show`; `Close` ends it.
class Panel : public Component {
public:
    /// The animation that a hide plays, if the screen has an animator. It must end by calling `Deactive`.
    static constexpr auto CloseTrigger = "Close";
    /// Real time from a showing in which the screen's buttons take no tap, more than a player needs to see a screen and
    /// act on it: a tap meant for what lay there before, such as a screen that this one replaced, lands on nothing.
    static constexpr float OpeningSeconds = 0.5f;

    std::string previousPanel;  ///< Where the player came from, for the announcement.
    Event<> onClosed;           ///< Raised at every deactivation.
    bool overrideBack = false;  ///< The back key does nothing.
    AudioClip openSFX;
    AudioClip closeSFX;
    bool destroyOnDeactive = true;

    /// Once, right after the screen is created.
    virtual void PostInit() {}
    /// Announces the screen on the bus and makes it active.
    virtual void Show();
    virtual void Active();
    /// Hides the screen and lets those who wait for it go on.
    virtual void Close();
    /// Deactivates the screen after its closing animation.
    virtual void Hide();
    virtual void HideNoDestroy();
    virtual void Deactive();
    virtual void OnBack();
    /// Runs when the screen is destroyed or cleared, so possibly more than once.
    virtual void OnTeardown() {}
    virtual void Clear() { OnTeardown(); }

    /// Completes at the first `Close`; is cancelled when the screen is destroyed without one.
    Task<> WaitForClose() { return ucs.GetTask(); }
    /// From the start of a hide until the screen is shown again.
    bool IsHiding() const { return isHiding; }
    /// Whether its buttons answer a finger that comes down now: not while it opens. A screen may hold them longer.
    virtual bool AcceptsTaps() const;
    /// Whether it stands in front of every screen until it is dealt with, so that the back key reaches it before a
    /// screen that opened after it.
    virtual bool IsInFront() const { return false; }
    void Destroy() { Root().Destroy(); }
    Engine::Animator* Animation() const { return Root().Get<Engine::Animator>(); }
    void ClearCloseTrigger();

    void OnDestroy() override { OnTeardown(); }

private:
    void StartHiding();

    CompletionSource<> ucs{WhileAlive()};
    double shownAt = -OpeningSeconds;
    bool isHiding = false;
    bool survivesThisHide = false;
};

}  // namespace UI
