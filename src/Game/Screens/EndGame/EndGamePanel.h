#pragma once

#include "Game/Screens/EndGame/WinPanel.h"

/// The main mode's win screen. It asks for a rating, once for each player.
class EndGamePanel final : public WinPanel {
public:
    static inline Ref<EndGamePanel> Instance;

    void Layout();
    void PostInit() override { Instance = this; }

private:
    /// Pays the level first. Declining the area goes on with the main mode.
    void GoOnAdventure();
    void OnLeaving() override;
    Task<> OnRewarded() override;

    Ref<Component> giftBar;
    Ref<UIHandler::UIButton> luckySpinBtn;
};

namespace Screens::EndGame {
void Register();
}
