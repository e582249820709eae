#pragma once

#include "Game/Prelude.h"

namespace Game::Transitioner {

/// One look of the curtain. All of them run in real time.
class TransitionUI : public Component {
public:
    virtual void Init() {}
    /// Completes when the screen is covered.
    virtual Task<> Trigger(Color color, float fadeInDuration) = 0;
    virtual Task<> Release(float fadeOutDuration) = 0;
};

/// The curtain that covers the screen while the game swaps what is behind it. It lives for the whole run.
class Controller final : public Component {
public:
    Ref<TransitionUI> block;
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

    /// Found and prepared on first use.
    static Controller& Instance();

    /// Completes when the screen is covered.
    Task<> Trigger(Color color);
    Task<> Release();
    /// From a trigger until the curtain is out of sight again.
    bool IsShown() const { return block->Root().IsActive(); }

    void OnStart() override;
};

/// Builds the curtain in the look that assets/config/curtain.json names.
void BuildCurtain(Object& root);

}  // namespace Game::Transitioner
