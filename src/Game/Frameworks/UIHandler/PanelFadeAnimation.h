#pragma once

#include "Game/Prelude.h"

/// Fades an item of a screen in with a slight growth, and out with a slight shrinking, over ten frames.
class PanelFadeAnimation final : public Component {
public:
    /// Activates the object and opens it.
    void Show();
    /// Deactivates the object at once.
    void Hide() { Root().SetActive(false); }
    Task<> Open();
    /// Leaves the object active for `onClosed` to hide or remove. A close that is cut short does not call it.
    void Close(Action onClosed);
    /// Back to full size and alpha.
    void Clear();

    void OnDisable() override;

private:
    Task<> FadeOut(Action onClosed);

    CancellationSource running;
    bool isOpenning = false;
    bool isClosing = false;
};
